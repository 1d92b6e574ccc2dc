#include "Team.h"

namespace zvk {

void TTeam::Init() {
  History.Clear();
  Members.clear();
}

}  // namespace zvk
