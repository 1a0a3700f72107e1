/*
 * Builds the main window's menus as constant tables in three levels: item rows, popups that point
 * at arrays of rows, and a named menu that points at the popups. Each level stands before the one
 * that refers to it. Rows carry command ids rather than handlers, and registration passes on just
 * the outermost table with its count.
 */
#include "ui/menu_resource.h"

#include <iterator>

#include "ui/command_ids.h"

// The header's extern declaration gives this const array external linkage; without it the name
// would be local to this file.
const char kMenuCommands[] = "COMMANDS";

namespace {

// "..." marks the items that open a dialog; an item without text is a line
// between groups.
const TMenuItemResource kFileItems[] = {
    {"&New", CM_FILENEW, TMenuKey::New},
    {"&Open...", CM_FILEOPEN, TMenuKey::Open},
    {"&Save", CM_FILESAVE, TMenuKey::Save},
    {nullptr, 0},
    {"Print Pre&view...", CM_FILEPREVIEW},
    {"&Print...", CM_FILEPRINT, TMenuKey::Print},
    {nullptr, 0},
    {"Export Entries as &CSV...", CM_FILEEXPORTCSV},
    {"Export S&tandings Page...", CM_FILEEXPORTSTANDINGS},
    {nullptr, 0},
    {"&Exit", CM_FILEEXIT, TMenuKey::Quit},
};

const TMenuItemResource kEditItems[] = {
    {"&Undo", CM_EDITUNDO, TMenuKey::Undo},
    {"&Redo", CM_EDITREDO, TMenuKey::Redo},
};

const TMenuItemResource kScoringItems[] = {
    {"&Load Key", CM_SCORELOAD},
    {"&Save Key", CM_SCORESAVE},
    {"Key &History...", CM_SCOREHISTORY},
    {nullptr, 0},
    {"&Begin", CM_SCOREBEGIN, TMenuKey::F5},
    {"Print Pre&view...", CM_SCOREPREVIEW},
    {"&Print Score...", CM_SCOREPRINT},
    {"&Chances...", CM_SCORECHANCES},
    {"&Final Four...", CM_SCOREFINALFOUR},
};

// The last value is true for Recent Pools alone: its entries come from TMyWindow::DynamicMenu as
// the submenu opens, so they have no rows here.
const TMenuItemResource kPoolItems[] = {
    {"&New Pool...", CM_POOLNEW},
    {"&Open Pool...", CM_POOLOPEN},
    {"&Recent Pools", CM_POOLRECENT, TMenuKey::None, false, true},
    {"&Teams...", CM_POOLTEAMS},
    {"R&ules...", CM_POOLRULES},
    {nullptr, 0},
    {"&Import Entries...", CM_POOLIMPORT},
    {"Export Entry &Form...", CM_POOLEXPORTFORM},
    {"&Delete Entry...", CM_POOLDELETE},
    {nullptr, 0},
    {"&Lock Entries", CM_POOLLOCK},
    {"&Unlock Entries...", CM_POOLUNLOCK},
};

// The fourth value marks the three items that stand for a state which is on or off; None is
// written out to reach it.
const TMenuItemResource kViewItems[] = {
    {"&Standings Panel", CM_VIEWSTANDINGS, TMenuKey::None, true},
    {"&Marks Against the Key", CM_VIEWMARKS, TMenuKey::None, true},
    {"Message &Log", CM_VIEWMESSAGELOG},
    {nullptr, 0},
    {"&What If", CM_VIEWWHATIF, TMenuKey::WhatIf, true},
    {"&Reset What If", CM_WHATIFRESET},
    {"&Favourites Win the Rest", CM_WHATIFFAVOURITES},
    {"This &Entry's Picks Win the Rest...", CM_WHATIFENTRYPICKS},
    {"&Apply to Key", CM_WHATIFAPPLY},
};

const TMenuItemResource kHelpItems[] = {
    {"&How to Run a Pool", CM_HELPGUIDE},
    {"&About", CM_ABOUT},
};

// std::size counts separators too, so kFileItems gives 11 with its three, and a row added above
// needs no change here.
const TMenuPopupResource kCommandsPopups[] = {
    {"&File", kFileItems, static_cast<int>(std::size(kFileItems))},
    {"&Edit", kEditItems, static_cast<int>(std::size(kEditItems))},
    {"&Scoring", kScoringItems, static_cast<int>(std::size(kScoringItems))},
    {"&Pool", kPoolItems, static_cast<int>(std::size(kPoolItems))},
    {"&View", kViewItems, static_cast<int>(std::size(kViewItems))},
    {"&Help", kHelpItems, static_cast<int>(std::size(kHelpItems))},
};

const TMenuResource kMenus[] = {
    {kMenuCommands, kCommandsPopups, static_cast<int>(std::size(kCommandsPopups))},
};

}  // namespace

void register_menu_resources() {
  // The tables have static storage, so the pointers in them stay valid after this call returns.
  SetMenuResources(kMenus, static_cast<int>(std::size(kMenus)));
}
