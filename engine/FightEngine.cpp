// Construction of the engine; the operations live in the files of their concern.
#include "FightEngine.h"

#include "Bout.h"
#include "FightCard.h"
#include "Fighter.h"

namespace zvk {

TFightEngine::TFightEngine(std::shared_ptr<TApplicationUtils> appUtils, IFightView& view,
                           IFightClock& clock, TTraceLog* log, IOrganizationStore* store)
    : AppUtils(std::move(appUtils)),
      View(view),
      Timer1(clock),
      LogLines(log),
      OrganizationStore(store) {
  // The slots, the bout and the card are never empty: windows show them before any fight.
  Fighters = {std::make_shared<TFighter>(), std::make_shared<TFighter>()};
  CurrentBout = std::make_shared<TBout>();
  CurrentCard = std::make_shared<TFightCard>();
}

TFightEngine::~TFightEngine() = default;

}  // namespace zvk

namespace zvk {

double TFightEngine::SafeQuotient(double numerator, double divisor) {
  return divisor > 0 ? numerator / divisor : 0.0;
}

}  // namespace zvk
