#pragma once

#include <string>

// Three workers in two cost centres, and an order of each status from "Preview" to "Break". Ann and Bob
// work on "Active"; Cy has a job in every other order.
inline const std::string kSmallProjectWorkers = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                                "[ITW][Bob][bob@example.org][Office][2][0][deDE][30]\n"
                                                "[ITW][Cy][cy@example.org][Shop][3][0][deDE][30]\n";

inline const std::string kSmallProject = kSmallProjectWorkers
    + "[ITO][Preview][a][b][2027/01/29][2027/01/08][0][0][2]\n"
      "[PB][2][11][2][6][3][0][   8:00][0][-][1001]\n"
      "[ITO][Active][a][b][2027/01/27][2027/01/20][0][1][2]\n"
      "[PB][2][11][2][6][2][0][  16:00][0][-][1002]\n"
      "[PB][12][21][2][6][1][0][  24:00][1][-][1003]\n"
      "[ITO][Progress][a][b][2027/02/12][2027/02/05][0][2][2]\n"
      "[PB][2][11][2][6][3][1][   8:00][0][-][1004]\n"
      "[PB][12][21][2][6][3][0][  16:00][1][-][1005]\n"
      "[ITO][Closed][a][b][2027/02/12][2027/02/10][0][3][2]\n"
      "[PB][2][11][2][6][3][1][   8:00][0][-][1006]\n"
      "[ITO][Break][a][b][2027/02/19][2027/02/17][0][4][2]\n"
      "[PB][2][11][2][6][3][0][   8:00][0][-][1007]\n";
