#pragma once

#include <string>

// Small projects for the statistics charts, reckoned by hand, on kChartDay.
//
// Ann and Bob work the default week of 40 hours, Cy one of 20. Alpha is in progress, since Cy's job is ready;
// its deadline is 10 days ahead. Beta is a preview whose deadline passed 5 days ago, Gamma a closed order due
// today. Open hours of running orders: Ann 0:45 and Bob 0:45, which make 1:30 (the integer 130).
inline constexpr const char* kChartDay = "2027/01/11";

inline const std::string kChartWorkers = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                         "[UD][2026/12/30][2027/01/04][2027/01/05]\n"
                                         "[ITW][Bob][bob@example.org][Office][2][0][deDE][30]\n"
                                         "[IL][2027/01/04][2027/01/05][2027/01/06][2027/01/07]\n"
                                         "[SD][2027/03/01][2027/03/02]\n"
                                         "[ITW][Cy][cy@example.org][Shop][3][0][deDE][30]\n"
                                         "[WD][Mon][   7:00][   4:00][   0:00]\n"
                                         "[WD][Tue][   7:00][   4:00][   0:00]\n"
                                         "[WD][Wed][   7:00][   4:00][   0:00]\n"
                                         "[WD][Thu][   7:00][   4:00][   0:00]\n"
                                         "[WD][Fri][   7:00][   4:00][   0:00]\n"
                                         "[WD][Sat][   7:00][   0:00][   0:00]\n"
                                         "[WD][Sun][   7:00][   0:00][   0:00]\n";

inline const std::string kChartProject = kChartWorkers
    + "[ITO][Alpha][a][b][2027/01/21][2027/01/18][0][1][2]\n"
      "[PB][2][11][2][6][1][0][   0:45][0][-][1001]\n"
      "[PB][2][11][2][6][2][0][   0:45][1][-][1002]\n"
      "[PB][2][11][2][6][3][1][   2:00][2][-][1003]\n"
      "[ITO][Beta][a][b][2027/01/06][2027/01/05][0][0][2]\n"
      "[PB][2][11][2][6][1][0][   4:00][0][-][1004]\n"
      "[ITO][Gamma][a][b][2027/01/11][2027/01/08][0][3][2]\n"
      "[PB][2][11][2][6][2][1][   1:30][0][-][1005]\n";

// Nothing to reckon with: no open hours, and all three orders without hours, each due today or earlier.
inline const std::string kChartProjectWithoutHours = kChartWorkers
    + "[ITO][Due][a][b][2027/01/11][2027/01/11][0][1][2]\n"
      "[PB][2][11][2][6][1][0][   0:00][0][-][1001]\n"
      "[ITO][Late][a][b][2027/01/01][2027/01/01][0][1][2]\n"
      "[PB][2][11][2][6][2][0][   0:00][0][-][1002]\n"
      "[ITO][Later][a][b][2026/12/01][2026/12/01][0][3][2]\n"
      "[PB][2][11][2][6][3][1][   0:00][0][-][1003]\n";

// Three workers whose week has no hours at all, and one order.
inline const std::string kChartProjectWithoutWeeks = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                                     "[WD][Mon][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Tue][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Wed][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Thu][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Fri][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Sat][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Sun][   7:00][   0:00][   0:00]\n"
                                                     "[ITW][Bob][bob@example.org][Shop][2][0][deDE][30]\n"
                                                     "[WD][Mon][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Tue][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Wed][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Thu][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Fri][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Sat][   7:00][   0:00][   0:00]\n"
                                                     "[WD][Sun][   7:00][   0:00][   0:00]\n"
                                                     "[ITO][Only][a][b][2027/01/21][2027/01/18][0][1][2]\n"
                                                     "[PB][2][11][2][6][1][0][   8:00][0][-][1001]\n";
