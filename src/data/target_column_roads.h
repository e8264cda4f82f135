// Written by tools/roads/make_roads.py from the rules files in tools/roads/. Change the rules and
// run it again rather than editing this file.

#pragma once

namespace ui {
class ItemList;
}

namespace sortiva {

// The fixed roads of the target vehicle columns: one procedure per map (or pair of summer and
// winter maps) and series, appending its Chief Road Sections to the Mission Line Store, one line
// per append, in ascending chief order. They read nothing and always append the same lines.
void AddChiefRoads20Ardennes(ui::ItemList& missionLineStore);  // Ardennes Summer
void AddChiefRoads20Berlin(ui::ItemList& missionLineStore);  // Berlin
void AddChiefRoads20Bessarabia(ui::ItemList& missionLineStore);  // Bessarabia
void AddChiefRoads20Burma(ui::ItemList& missionLineStore);  // Burma
void AddChiefRoads20Crimea(ui::ItemList& missionLineStore);  // Crimea
void AddChiefRoads20DesertOnline(ui::ItemList& missionLineStore);  // Desert Online
void AddChiefRoads20ItalyFiction(ui::ItemList& missionLineStore);  // Italy (Fiction)
void AddChiefRoads20Kiev(ui::ItemList& missionLineStore);  // Kiev
void AddChiefRoads20Kuban(ui::ItemList& missionLineStore);  // Kuban
void AddChiefRoads20Kyushu(ui::ItemList& missionLineStore);  // Kyushu
void AddChiefRoads20MTO(ui::ItemList& missionLineStore);  // M.T.O
void AddChiefRoads20Manchuria(ui::ItemList& missionLineStore);  // Manchuria
void AddChiefRoads20Moscow(ui::ItemList& missionLineStore);  // Moscow Summer
void AddChiefRoads20Murmansk(ui::ItemList& missionLineStore);  // Murmansk Winter
void AddChiefRoads20NewGuinea(ui::ItemList& missionLineStore);  // New Guinea
void AddChiefRoads20Normandy(ui::ItemList& missionLineStore);  // Normandy
void AddChiefRoads20Norway(ui::ItemList& missionLineStore);  // Norway
void AddChiefRoads20Okinawa(ui::ItemList& missionLineStore);  // Okinawa
void AddChiefRoads20Online3(ui::ItemList& missionLineStore);  // Online 3
void AddChiefRoads20Sardegna(ui::ItemList& missionLineStore);  // Sardegna
void AddChiefRoads20Singapore(ui::ItemList& missionLineStore);  // Singapore
void AddChiefRoads20Slovakia(ui::ItemList& missionLineStore);  // Slovakia Winter
void AddChiefRoads20Smolensk(ui::ItemList& missionLineStore);  // Smolensk
void AddChiefRoads20Stalingrad(ui::ItemList& missionLineStore);  // Stalingrad Summer
void AddChiefRoads30Ardennes(ui::ItemList& missionLineStore);  // Ardennes Summer
void AddChiefRoads30Berlin(ui::ItemList& missionLineStore);  // Berlin
void AddChiefRoads30Bessarabia(ui::ItemList& missionLineStore);  // Bessarabia
void AddChiefRoads30Burma(ui::ItemList& missionLineStore);  // Burma
void AddChiefRoads30Crimea(ui::ItemList& missionLineStore);  // Crimea
void AddChiefRoads30Darwin(ui::ItemList& missionLineStore);  // Darwin
void AddChiefRoads30DesertOnline(ui::ItemList& missionLineStore);  // Desert Online
void AddChiefRoads30ItalyFiction(ui::ItemList& missionLineStore);  // Italy (Fiction)
void AddChiefRoads30Kiev(ui::ItemList& missionLineStore);  // Kiev
void AddChiefRoads30Kuban(ui::ItemList& missionLineStore);  // Kuban
void AddChiefRoads30Kyushu(ui::ItemList& missionLineStore);  // Kyushu
void AddChiefRoads30MTO(ui::ItemList& missionLineStore);  // M.T.O
void AddChiefRoads30Manchuria(ui::ItemList& missionLineStore);  // Manchuria
void AddChiefRoads30Moscow(ui::ItemList& missionLineStore);  // Moscow Summer
void AddChiefRoads30Murmansk(ui::ItemList& missionLineStore);  // Murmansk Winter
void AddChiefRoads30NewGuinea(ui::ItemList& missionLineStore);  // New Guinea
void AddChiefRoads30Normandy(ui::ItemList& missionLineStore);  // Normandy
void AddChiefRoads30Norway(ui::ItemList& missionLineStore);  // Norway
void AddChiefRoads30Okinawa(ui::ItemList& missionLineStore);  // Okinawa
void AddChiefRoads30Online3(ui::ItemList& missionLineStore);  // Online 3
void AddChiefRoads30Sardegna(ui::ItemList& missionLineStore);  // Sardegna
void AddChiefRoads30Singapore(ui::ItemList& missionLineStore);  // Singapore
void AddChiefRoads30Slovakia(ui::ItemList& missionLineStore);  // Slovakia Winter
void AddChiefRoads30Smolensk(ui::ItemList& missionLineStore);  // Smolensk
void AddChiefRoads30Stalingrad(ui::ItemList& missionLineStore);  // Stalingrad Summer

}  // namespace sortiva
