#pragma once

// The user's colours, kept in the colour file and guarded by the project lock.

#include "kit/interface/GraphicsDefs.h"

// A colour's place in the colour file and its name's place in the label table colvec.
enum ColorIndex : int32 {
    kColorOrderPreview, // uc_PRE
    kColorOrderOpen, // uc_OPE
    kColorOrderProgress, // uc_PRO
    kColorOrderClosed, // uc_CLO
    kColorOrderBreak, // uc_BRE
    kColorOrderReserve, // uc_RES
    kColorSubjobOpen, // uc_PBo
    kColorSubjobClosed, // uc_PBc
    kColorSubjobGrow, // uc_PBg
    kColorKnobMark, // uc_KNM
    kColorKnobAlarm, // uc_KNA
    kColorIllness, // uc_ILL
    kColorOffDay, // uc_HOL
    kColorHoliday, // uc_HDY
    kColorText, // uc_TXT
    kColorMouseOver, // uc_MOC
    kColorError, // uc_ERR
    kColorReserve, // uc_R15
    kColorCalendarBackground, // uc_CBK
    kColorWeekend, // uc_CWE
    kColorMoverBar, // uc_CMV
    kColorShortWork, // uc_KAD
    kColorCount
};

extern rgb_color uc_PRE, uc_OPE, uc_PRO, uc_CLO, uc_BRE, uc_RES;
extern rgb_color uc_PBo, uc_PBc, uc_PBg, uc_KNM, uc_KNA;
extern rgb_color uc_ILL, uc_HOL, uc_HDY, uc_TXT, uc_MOC, uc_ERR, uc_R15;
extern rgb_color uc_CBK, uc_CWE, uc_CMV, uc_KAD;

// Fixed colours outside the table: windows and views, the info row, a knob being moved.
constexpr rgb_color backcolor { 226, 226, 226, 0 };
constexpr rgb_color uc_SWB { 255, 255, 203, 0 };
constexpr rgb_color uc_KMV { 250, 250, 100, 0 };

// An index outside the table stands for kColorReserve.
rgb_color AskColor(int32 index);
void PokeColor(int32 index, rgb_color color);

// Reads the colour file; a colour that it lacks keeps its value, and a missing file is written.
void GetColors();
void SetColors();
