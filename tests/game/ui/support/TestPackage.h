#pragma once
// A small UI package "WndTest" for window tests, served from memory:
//   Both      up_in, left_in, down_out, right_out (0.3 s each), a bottom panel
//             ("_Blank", "title", "_CloseBtn"), a coin button, a button "_Btn"
//   LeftOnly  left_in and right_out only
//   Plain     no transitions; a bottom panel and an empty area "area"

#include "engine/res/Resources.h"

namespace uirun {

inline void AddTestPackage(engine::Resources& resources)
{
    resources.SetText("UI/WndTest.json", R"({
  "name": "WndTest",
  "components": {
    "Btn": { "size": [100, 50], "extends": "button",
      "children": [ { "type": "text", "name": "title", "xy": [0, 0], "size": [100, 50] } ] },
    "Coin": { "size": [160, 60], "extends": "button",
      "children": [ { "type": "loader", "name": "icon", "xy": [0, 0], "size": [60, 60], "pivot": [0.5, 0.5] },
                    { "type": "text", "name": "title", "xy": [60, 0], "size": [100, 60] } ] },
    "Panel": { "size": [720, 1280],
      "children": [ { "type": "graph", "name": "_Blank", "shape": "empty", "xy": [0, 0], "size": [720, 1280] },
                    { "type": "graph", "name": "frame", "xy": [100, 400], "size": [520, 400] },
                    { "type": "text", "name": "title", "xy": [100, 400], "size": [520, 60] },
                    { "type": "button", "name": "_CloseBtn", "component": "Btn", "xy": [520, 400] } ] },
    "Both": { "size": [720, 1280],
      "children": [ { "type": "component", "name": "_BtmPanel", "component": "Panel" },
                    { "type": "button", "name": "_CoinBtn", "component": "Coin", "xy": [500, 40] },
                    { "type": "button", "name": "_Btn", "component": "Btn", "xy": [300, 600] } ],
      "transitions": {
        "up_in":     [ { "target": "_BtmPanel", "prop": "y", "from": 1280, "to": 0, "dur": 0.3 } ],
        "left_in":   [ { "target": "_BtmPanel", "prop": "x", "from": -720, "to": 0, "dur": 0.3 } ],
        "down_out":  [ { "target": "_BtmPanel", "prop": "y", "from": 0, "to": 1280, "dur": 0.3 } ],
        "right_out": [ { "target": "_BtmPanel", "prop": "x", "from": 0, "to": 720, "dur": 0.3 } ] } },
    "LeftOnly": { "size": [720, 1280],
      "children": [ { "type": "graph", "name": "box", "size": [100, 100] } ],
      "transitions": {
        "left_in":   [ { "target": "box", "prop": "x", "from": -720, "to": 0, "dur": 0.3 } ],
        "right_out": [ { "target": "box", "prop": "x", "from": 0, "to": 720, "dur": 0.3 } ] } },
    "Plain": { "size": [720, 1280],
      "children": [ { "type": "component", "name": "_BtmPanel", "component": "Panel" },
                    { "type": "graph", "name": "area", "xy": [0, 0], "size": [720, 200] } ] }
  }
})");
}

} // namespace uirun
