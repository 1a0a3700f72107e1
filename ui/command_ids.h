// Command ids of the menu "COMMANDS": the menu sends them, the main window's
// response table maps them to its members.
#pragma once

constexpr int CM_FILENEW = 201;
constexpr int CM_FILEOPEN = 202;
constexpr int CM_FILESAVE = 203;
constexpr int CM_ABOUT = 204;
constexpr int CM_SCORELOAD = 205;
constexpr int CM_SCORESAVE = 206;
constexpr int CM_SCOREBEGIN = 207;
constexpr int CM_FILEEXIT = 208;
constexpr int CM_FILEPRINT = 209;
constexpr int CM_SCOREPRINT = 210;
constexpr int CM_SCORECHANCES = 211;
constexpr int CM_POOLNEW = 230;
constexpr int CM_POOLOPEN = 231;
constexpr int CM_POOLRECENT = 232;
constexpr int CM_POOLTEAMS = 233;
// 212 to 229: the print previews, the View menu and the guide.
constexpr int CM_FILEPREVIEW = 212;
constexpr int CM_SCOREPREVIEW = 213;
constexpr int CM_VIEWSTANDINGS = 214;
constexpr int CM_VIEWMARKS = 215;
constexpr int CM_VIEWMESSAGELOG = 216;
constexpr int CM_HELPGUIDE = 217;
constexpr int CM_SCOREHISTORY = 240;
// 250 on: the Edit menu.
constexpr int CM_EDITUNDO = 250;
constexpr int CM_EDITREDO = 251;
constexpr int CM_POOLDELETE = 252;
constexpr int CM_POOLIMPORT = 253;
constexpr int CM_FILEEXPORTCSV = 254;
// 270 on: View/What If and its items.
constexpr int CM_VIEWWHATIF = 270;
constexpr int CM_WHATIFRESET = 271;
constexpr int CM_WHATIFAPPLY = 272;
constexpr int CM_WHATIFFAVOURITES = 273;
constexpr int CM_WHATIFENTRYPICKS = 274;
// 280 on: the standings pages.
constexpr int CM_FILEEXPORTSTANDINGS = 280;
constexpr int CM_POOLRULES = 255;
constexpr int CM_SCOREFINALFOUR = 256;
constexpr int CM_POOLEXPORTFORM = 257;
constexpr int CM_POOLLOCK = 290;
constexpr int CM_POOLUNLOCK = 291;
