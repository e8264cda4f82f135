#pragma once

#include "generator/fmAdvanced.h"
#include "shell/app.h"
#include "skins/fmQuickMisSkins.h"
#include "support/mission_program.h"

namespace sortiva::testing {

// The choices behind the reviewed missions of tests/golden, laid out as a user would make them.

// Union Waypoints on Crimea, head to head: the player flies the composite aircraft in group 1 with a
// skin and one plane's markings off and meets the AI's altitude; one American AI group. Each side lands
// at its home base; the carried group follows the player's group. (union_crimea.mis)
inline void LayOutUnionMissionOnCrimea(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Crimea");
    w.cboHour.setText("06");
    w.cboMins.setText("45");
    w.cboWeather.setText("Cloudy");
    w.cboCloudHeight.setText("800.0");

    w.cboPlyrPlane1.setText("FW_190A8MSTL");
    w.cboPlyrPlaneNum1.setText("2");
    w.cboPlyrSkill1.setText("Veteran");
    w.cboPlyrWeapons1.setText("default");
    w.cboPlyrFuel.setListIndex(5);
    w.cboPlyrAltitude.setText("2000");
    ui::TextList& skins = app().form<fmQuickMisSkins>().lstSkinPlyr1;
    skins.setList(4, "mySkin.bmp");
    skins.setList(1, "False");

    w.cboAIPlane1.setText("P_51D20NA");
    w.cboAIPlaneNum1.setText("3");
    w.cboAIWeapons1.setText("2xTank");
    w.cboAIAltitude.setText("3000");
    w.chkPlyrMeetAltitude.setValue(1);
    program.layRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
}

// Individual Waypoints on Kiev with the advanced settings' speeds: the player's composite aircraft names
// its carried group on its first waypoint; a Russian AI group flies its own route. (individual_kiev.mis)
inline void LayOutIndividualMissionOnKiev(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Kiev");
    w.optIndividual.setValue(true);
    w.cboHour.setText("23");
    w.cboMins.setText("55");
    w.cboWeather.setText("Thunder");
    w.cboCloudHeight.setText("1500.0");
    w.chkUseAdvanced.setValue(1);
    fmAdvanced& advanced = app().form<fmAdvanced>();
    advanced.cboPlyrSpeed.setText("400");
    advanced.cboAISpeed.setText("300");

    w.cboPlyrPlane1.setText("FW_190A8MSTL");
    w.cboPlyrPlaneNum1.setText("4");
    w.cboPlyrSkill1.setText("Ace");
    w.cboPlyrWeapons1.setText("none");
    w.cboPlyrFuel.setListIndex(9);

    w.cboAIPlane1.setText("YAK_3");
    w.cboAIPlaneNum1.setText("2");
    w.cboAISkill1.setText("Rookie");
    w.cboAIFuel.setListIndex(4);
    w.cboAIAltitude.setText("2500");

    program.layRoute(Side::Player, {"-5000.5 12000", "-2500.25 14000.75", ".5 16001.5"});
    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
}

}  // namespace sortiva::testing
