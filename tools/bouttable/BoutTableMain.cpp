// zvk_bouttable: plays many seeded bouts of a data root and prints how they end.
//
// Usage: zvk_bouttable [--bouts N] [--seed S] [--org NAME] [--rounds N] [--minutes N]
//                      [--fighters] <data root>
//        zvk_bouttable --read N [--seed S] [--out FOLDER] <data root>
// Each bout is a random pair of one weight class under a referee of its organization's list
// (every bout draws one of the root's organizations unless --org names one), three rounds of
// five minutes, the preferences' defaults and Quick Sim. --fighters adds every fighter's record
// over the bouts, which shows who carries a class.
// --read plays N bouts for a reader instead (every class and organization in turn, a third of
// them five rounds, colour commentary on) and writes each into the folder (default "readings")
// as a file of its play-by-play, every line under the engine's state, with index.txt listing
// them.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "BoutReading.h"
#include "BoutTable.h"

int main(int argc, char** argv) {
  using namespace zvk::bouttable;
  TBoutTableOptions options;
  bool fighters = false;
  int read = 0;
  std::string out = "readings";
  std::string root;
  auto usage = [] {
    std::fprintf(stderr,
                 "usage: zvk_bouttable [--bouts N] [--seed S] [--org NAME] [--rounds N] "
                 "[--minutes N] [--fighters] <data root>\n"
                 "       zvk_bouttable --read N [--seed S] [--out FOLDER] <data root>\n");
    return 2;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--fighters")
      fighters = true;
    else if (arg == "--read" && hasValue)
      read = std::atoi(argv[++i]);
    else if (arg == "--out" && hasValue)
      out = argv[++i];
    else if (arg == "--bouts" && hasValue)
      options.Bouts = std::atoi(argv[++i]);
    else if (arg == "--seed" && hasValue)
      options.Seed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--org" && hasValue)
      options.Organization = argv[++i];
    else if (arg == "--rounds" && hasValue)
      options.Rounds = std::atoi(argv[++i]);
    else if (arg == "--minutes" && hasValue)
      options.Minutes = std::atoi(argv[++i]);
    else if (!arg.empty() && arg[0] != '-' && root.empty())
      root = arg;
    else
      return usage();
  }
  if (root.empty() || options.Bouts < 1 || options.Rounds < 1 || options.Rounds > 10 ||
      options.Minutes < 0)
    return usage();
  if (read > 0) {
    try {
      TReadingOptions reading;
      reading.Bouts = read;
      reading.Seed = options.Seed;
      const auto bouts = ReadBouts(root, reading);
      WriteReadings(bouts, out);
      for (const auto& bout : bouts)
        std::printf("%s\n", bout.Summary.c_str());
      std::printf("%d bouts written to %s\n", read, out.c_str());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "zvk_bouttable: %s\n", e.what());
      return 1;
    }
    return 0;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const auto outcomes = PlayBouts(root, options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char minutes[32] = "the organization's minutes";
    if (options.Minutes > 0) std::snprintf(minutes, sizeof minutes, "%d minutes", options.Minutes);
    std::printf("%d bouts of %s, seed %llu, %d rounds of %s, default preferences\n\n",
                options.Bouts, root.c_str(), static_cast<unsigned long long>(options.Seed),
                options.Rounds, minutes);
    std::fputs(FormatTable(outcomes).c_str(), stdout);
    if (fighters) {
      std::fputs("\n", stdout);
      std::fputs(FormatFighters(outcomes).c_str(), stdout);
    }
    std::fflush(stdout);
    std::fprintf(stderr, "%.2f s, %.0f bouts a second\n", seconds,
                 seconds > 0 ? options.Bouts / seconds : 0.0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zvk_bouttable: %s\n", e.what());
    return 1;
  }
  return 0;
}
