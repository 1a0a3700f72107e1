#include "ui/menu_resource.h"

#include <iterator>

#include "ui/my_window.h"

const char kMenuCommands[] = "COMMANDS";

namespace {

const TMenuItemResource kFileItems[] = {
    {"&New", CM_FILENEW},     {"&Open", CM_FILEOPEN}, {"&Save", CM_FILESAVE},
    {"&Print", CM_FILEPRINT}, {"&Exit", CM_FILEEXIT},
};

const TMenuItemResource kScoringItems[] = {
    {"&Load Key", CM_SCORELOAD},
    {"&Save Key", CM_SCORESAVE},
    {"&Begin", CM_SCOREBEGIN},
    {"&Print Score", CM_SCOREPRINT},
    {"&Chances...", CM_SCORECHANCES},
};

const TMenuItemResource kPoolItems[] = {
    {"&New Pool...", CM_POOLNEW},
    {"&Open Pool...", CM_POOLOPEN},
    {"&Recent Pools...", CM_POOLRECENT},
    {"&Teams...", CM_POOLTEAMS},
};

const TMenuItemResource kHelpItems[] = {
    {"&About", CM_ABOUT},
};

const TMenuPopupResource kCommandsPopups[] = {
    {"&File", kFileItems, static_cast<int>(std::size(kFileItems))},
    {"&Scoring", kScoringItems, static_cast<int>(std::size(kScoringItems))},
    {"&Pool", kPoolItems, static_cast<int>(std::size(kPoolItems))},
    {"&Help", kHelpItems, static_cast<int>(std::size(kHelpItems))},
};

const TMenuResource kMenus[] = {
    {kMenuCommands, kCommandsPopups, static_cast<int>(std::size(kCommandsPopups))},
};

}  // namespace

void register_menu_resources() {
  SetMenuResources(kMenus, static_cast<int>(std::size(kMenus)));
}
