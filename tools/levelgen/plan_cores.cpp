#include "levelgen/plan_cores.h"

#include <algorithm>

namespace levelgen {

// Four cores of one family: A was found by `levelgen core --size 6x6
// --vehicles 8 --costly 0` with the options given, B, C and D by climbing on
// from A with --from. Their starts were found by `levelgen core --from
// CORE.json --costly C --candidates 20000` for C from 0 to 9, and the ones
// the plan uses are kept. In each core a start from which the worst
// position is w moves farther needs 19 - w moves. Cores of other families
// were as deep (18 to 20 moves), but built into levels a player moving at
// random won them in 3 to 4 times the minimum, against 5 to 11 on these.
const std::vector<PlanCore>& PlanCores() {
  static const std::vector<PlanCore> cores = {
      // A (19 moves deep): --openings 8 --seed 2000 --climb 4000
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
      // B (19): A climbed on, --from A --seed 13 --climb 3000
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
      // C (19): A climbed on with --seed 26 --climb 3000, then --seed 613 --climb 6000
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
      // D (19): A climbed on, --seed 1118 --climb 6000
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

const CoreStart* StartWithMoves(const PlanCore& core, int moves) {
  auto it = std::find_if(core.starts.begin(), core.starts.end(),
                         [moves](const CoreStart& s) { return s.moves == moves; });
  return it == core.starts.end() ? nullptr : &*it;
}

level_model::CoreText TurnCore(const level_model::CoreText& map, int symmetry) {
  level_model::CoreText out = map;
  if ((symmetry & 4) && !map.empty() && map.size() == map.front().size()) {
    for (std::size_t r = 0; r < map.size(); ++r)
      for (std::size_t c = 0; c < map.size(); ++c) out[r][c] = map[c][r];
  }
  if (symmetry & 1) {
    for (std::string& row : out) std::reverse(row.begin(), row.end());
  }
  if (symmetry & 2) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace levelgen
