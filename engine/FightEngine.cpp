// Construction of the engine; the operations live in the files of their concern.
#include "FightEngine.h"

namespace zvk {

TFightEngine::TFightEngine(std::shared_ptr<TApplicationUtils> appUtils, IFightView& view,
                           IFightClock& clock, TTraceLog* log, IOrganizationStore* store)
    : AppUtils(std::move(appUtils)),
      View(view),
      Timer1(clock),
      LogLines(log),
      OrganizationStore(store) {}

TFightEngine::~TFightEngine() = default;

}  // namespace zvk

namespace zvk {

double TFightEngine::SafeQuotient(double numerator, double divisor) {
  return divisor > 0 ? numerator / divisor : 0.0;
}

}  // namespace zvk
