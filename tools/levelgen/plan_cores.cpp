#include "levelgen/plan_cores.h"

#include <algorithm>

namespace levelgen {

// Each core was found by `levelgen core --size 6x6 --vehicles 8 --costly 0`
// with the options given (the later ones by climbing on from core A with
// --from), and its starts by `levelgen core --from` with --costly 0, 1, 3,
// 6 and 7 (--candidates 20000). All four need 19 moves from their deepest
// start, and a start from which the worst position is w moves farther
// needs 19 - w.
const std::vector<PlanCore>& PlanCores() {
  static const std::vector<PlanCore> cores = {
      // A: --openings 8 --seed 2000 --climb 4000
      {{
          {{
               "+#..###+",
               "#X..X..#",
               "#Ccc.h..",
               "#DdB.H..",
               "#.Gb.e..",
               "..gAaEX#",
               "..g.ffF#",
               "+####.#+",
           },
           19,
           0},
          {{
               "+#..###+",
               "#X..X..#",
               "#Ccc.h..",
               "#DdB.H..",
               "#.Gb.e..",
               "..gAaEX#",
               "..gffF.#",
               "+####.#+",
           },
           18,
           1},
          {{
               "+#..###+",
               "#X..Xh.#",
               "#Ccc.H..",
               "#DdB.e..",
               "#.Gb.E..",
               "..g.AaX#",
               "..g.ffF#",
               "+####.#+",
           },
           16,
           3},
          {{
               "+#..###+",
               "#X..Xh.#",
               "#Ccc.H..",
               "#..Dde..",
               "#.GB.E..",
               "..gbAaX#",
               "..g.ffF#",
               "+####.#+",
           },
           13,
           6},
          {{
               "+#..###+",
               "#X..Xh.#",
               "#Ccc.H..",
               "#.GDde..",
               "#.gB.E..",
               "..gbAaX#",
               "....ffF#",
               "+####.#+",
           },
           12,
           7},
      }},
      // B: A climbed on, --from A --seed 13 --climb 3000
      {{
          {{
               "+#..###+",
               "#.....X#",
               "#ccC.H..",
               "#Ddb.h..",
               "#.gB.EX#",
               "..gaAeX#",
               "..G.ffF#",
               "+####..+",
           },
           19,
           0},
          {{
               "+#..###+",
               "#.....X#",
               "#ccC.H..",
               "#Ddb.h..",
               "#.gB.EX#",
               "..gaAeX#",
               "..GffF.#",
               "+####..+",
           },
           18,
           1},
          {{
               "+#..###+",
               "#....HX#",
               "#ccC.h..",
               "#Ddb.E..",
               "#.gB.eX#",
               "..g.aAX#",
               "..G.ffF#",
               "+####..+",
           },
           16,
           3},
          {{
               "+#..###+",
               "#....HX#",
               "#ccC.h..",
               "#..DdE..",
               "#.gb.eX#",
               "..gBaAX#",
               "..G.ffF#",
               "+####..+",
           },
           13,
           6},
          {{
               "+#..###+",
               "#....HX#",
               "#ccC.h..",
               "#.gDdE..",
               "#.gb.eX#",
               "..GBaAX#",
               "....ffF#",
               "+####..+",
           },
           12,
           7},
      }},
      // C: A climbed on with --seed 26 --climb 3000, then --seed 613 --climb 6000
      {{
          {{
               "+#..###+",
               "#...X.X.",
               "#XCccH..",
               "#dDB.h..",
               "#.Gb.e.#",
               "..gAaE.#",
               "..g.ffF#",
               "+####.#+",
           },
           19,
           0},
          {{
               "+#..###+",
               "#...X.X.",
               "#XCccH..",
               "#dDB.h..",
               "#.Gb.e.#",
               "..gAaE.#",
               "..gffF.#",
               "+####.#+",
           },
           18,
           1},
          {{
               "+#..###+",
               "#...XHX.",
               "#XCcch..",
               "#dDB.e..",
               "#.Gb.E.#",
               "..g..Aa#",
               "..g.ffF#",
               "+####.#+",
           },
           16,
           3},
          {{
               "+#..###+",
               "#...XHX.",
               "#XCcch..",
               "#..dDe..",
               "#.GB.E.#",
               "..gb.Aa#",
               "..g.ffF#",
               "+####.#+",
           },
           13,
           6},
          {{
               "+#..###+",
               "#...XHX.",
               "#XCcch..",
               "#.GdDe..",
               "#.gB.E.#",
               "..gb.Aa#",
               "....ffF#",
               "+####.#+",
           },
           12,
           7},
      }},
      // D: A climbed on, --seed 1118 --climb 6000
      {{
          {{
               "+#..###+",
               "#...X..#",
               "#Ccc.h..",
               "#bBd.H..",
               "#XgDXE.#",
               "..gaAe.#",
               "..G.ffF#",
               "+.###.#+",
           },
           19,
           0},
          {{
               "+#..###+",
               "#...X..#",
               "#Ccc.h..",
               "#bBd.H..",
               "#XgDXE.#",
               "..gaAe.#",
               "..GffF.#",
               "+.###.#+",
           },
           18,
           1},
          {{
               "+#..###+",
               "#...Xh.#",
               "#Ccc.H..",
               "#bBd.E..",
               "#XgDXe.#",
               "..g..aA#",
               "..G.ffF#",
               "+.###.#+",
           },
           16,
           3},
          {{
               "+#..###+",
               "#...Xh.#",
               "#Ccc.H..",
               "#..bBE..",
               "#XgdXe.#",
               "..gD.aA#",
               "..G.ffF#",
               "+.###.#+",
           },
           13,
           6},
          {{
               "+#..###+",
               "#...Xh.#",
               "#Ccc.H..",
               "#.gbBE..",
               "#XgdXe.#",
               "..GD.aA#",
               "....ffF#",
               "+.###.#+",
           },
           12,
           7},
      }},
  };
  return cores;
}

const CoreStart& DeepestWithWorse(const PlanCore& core, int minWorse) {
  for (const CoreStart& s : core.starts)
    if (s.worse >= minWorse) return s;
  return *std::max_element(
      core.starts.begin(), core.starts.end(),
      [](const CoreStart& a, const CoreStart& b) { return a.worse < b.worse; });
}

level_model::CoreText MirrorCore(const level_model::CoreText& map, bool acrossX, bool acrossZ) {
  level_model::CoreText out = map;
  if (acrossX) {
    for (std::string& row : out) std::reverse(row.begin(), row.end());
  }
  if (acrossZ) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace levelgen
