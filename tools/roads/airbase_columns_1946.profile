# The roads of the airbase vehicle columns on the 1946 and add-on maps (both sides) and on the two-base
# maps, in the format of airbase_columns_earlier.profile, with these statements besides:
#
# digits N                                         every x and y of the blocks that follow has at least N
#                                                  digits before the point
# indent N                                         the leading blanks of the block's point lines (2 when
#                                                  not given); its headers stand at the margin
# fourth CHIEF POS W                               a key line whose fourth field is W rather than 0
# base N                                           the block is base N of a two-base map, written when that
#                                                  base is the side's and its vehicle option is on; its
#                                                  origin is that base's take-off point
# patch CHIEF                                      a section that runs to and fro within a patch under 200 m
#
# Side "both" is a block that both road writers append, each under its own base gate.

totals axis 77 845 729 39 716
totals allied 77 886 758 51 745
totals both 44 743 613 86 595

digits 5

block axis Burma "Burma" 18546.28 67668.27 38
section 0 10 11
section 1 5 11
section 2 6 11
section 3 3 11
section 4 4 11
section 5 4 6
plain 0 2 2 120.00
plain 0 9 9 120.00
plain 1 3 3 120.00
plain 2 2 2 120.00
plain 2 4 4 120.00
count 0 1 3
count 0 8 3
count 1 2 3
count 2 1 3
count 2 3 3

block axis ItalyFiction "Italy (Fiction)" 54433.63 101613.02 42
section 0 5 9.5
section 1 3 11
section 2 8 11
section 3 5 11
section 4 6 11
section 5 9 11

block axis Norway "Norway Winter" 66232.10 134350.77 50
indent 1
section 0 6 11
section 1 5 11
section 2 8 11
section 3 10 11
section 4 9 11
section 5 6 8.5
fourth 1 3 1

block axis DesertOnline "Desert Online" 71474.64 35151.02 50
indent 1
section 0 8 9.5
section 1 7 11
section 2 6 11
section 3 6 8.5
section 4 10 8.5
section 5 7 12.5
fourth 3 2 1

block axis Mto "M.T.O" 18992.45 95597.24 127
indent 1
section 0 17 9.5
section 1 24 11
section 2 22 12.5
section 3 18 11
section 4 18 8.5
section 5 22 12.5
plain 0 2 5
count 0 1 6

block axis Kiev "Kiev" 38471.89 83334.02 76
indent 1
section 0 11 8.5
section 1 12 11
section 2 11 11
section 3 10 11
section 4 13 11
section 5 13 9.5
fourth 1 4 1
fourth 2 5 3

block axis Manchuria "Manchuria" 178313.98 158687.41 86
indent 1
section 0 13 11
section 1 8 11
section 2 14 11
section 3 26 11
section 4 11 11
section 5 8 11
kmh 4 8 12.5
kmh 4 9 12.5
kmh 4 10 12.5
fourth 5 1 1

block axis Malta "Malta" 72133.07 199635.77 122
indent 1
section 0 35 9.5
section 1 10 11
section 2 9 11
section 3 9 11
section 4 26 11
section 5 27 11
plain 0 2 3
plain 0 6 16
plain 0 18 21 120.00 20.00 20.00 120.00
count 0 1 4
count 0 5 13
count 0 17 6

block axis Sardegna "Sardegna" 46112.09 23095.83 71
indent 1
section 0 19 9.5
section 1 14 11
section 2 13 11
section 3 14 11
section 4 6 11
plain 0 2 8 20.00 20.00 -22.00 -22.00 20.00 20.00 20.00
count 0 1 9

block axis Slovakia "Slovakia Winter" 83401.84 116326.34 64
section 0 13 9.5
section 1 9 11
section 2 10 11
section 3 8 11
section 4 7 11
section 5 11 11
plain 0 2 3
count 0 1 4
plain 5 3 4
count 5 2 4

block axis Bessarabia "Bessarabia" 67692.45 63088.47 66
section 0 9 9.5
section 1 11 11
section 2 13 11
section 3 9 11
section 4 9 11
section 5 9 11
plain 0 2 3
count 0 1 4

block axis Murmansk "Murmansk Winter" 251103.59 99327.77 73
indent 1
section 0 8 8.5
section 1 8 9.5
section 2 10 9.5
section 3 2 11
section 4 21 11
section 5 18 9.5
fourth 2 1 1

block axis Singapore "Singapore" 324639.16 159097.70 57
indent 1
section 0 9 11
section 1 9 11
section 2 11 9.5
section 3 9 11
section 4 7 9.5
section 5 6 11
fourth 4 4 2
fourth 5 3 1

block allied Burma "Burma" 48782.26 28822.97 30
section 10 5 11
section 11 5 11
section 12 5 11
section 13 5 11
section 14 5 11

block allied ItalyFiction "Italy (Fiction)" 22456.70 17205.18 58
section 10 18 6
section 11 12 11
section 12 7 20
section 13 6 20
section 14 10 9.5
patch 10
plain 11 6 10
count 11 5 7

block allied Norway "Norway Winter" 15099.23 14878.38 44
indent 1
section 10 9 11
section 11 8 11
section 12 6 11
section 13 7 17
section 14 9 11
fourth 10 2 1
fourth 12 1 1

block allied DesertOnline "Desert Online" 13550.84 48726.11 47
indent 1
section 10 11 11
section 11 5 11
section 12 9 11
section 13 11 11
section 14 6 12.5
plain 10 2 3
plain 10 5 6
count 10 1 4
count 10 4 4
plain 13 9 10
count 13 8 4
fourth 12 2 2

block allied Mto "M.T.O" 84528.20 196023.83 51
indent 1
section 10 9 11
section 11 9 11
section 12 9 11
section 13 12 12.5
section 14 7 12.5
plain 10 2 3
plain 10 5 5 120.00
count 10 1 4
count 10 4 3
plain 14 2 5
count 14 1 6

block allied Kiev "Kiev" 166215.08 87686.27 52
indent 1
section 10 9 11
section 11 12 11
section 12 9 11
section 13 8 11
section 14 9 9.5
fourth 13 2 1

block allied Manchuria "Manchuria" 43627.58 44072.41 55
indent 1
section 10 7 9.5
section 11 13 12.5
section 12 13 12.5
section 13 9 12.5
section 14 8 9.5

block allied Malta "Malta" 61976.08 73853.91 96
indent 1
section 10 24 9.5
section 11 13 11
section 12 14 11
section 13 20 11
section 14 20 11
plain 10 4 7
plain 10 21 21 120.00
count 10 3 6
count 10 20 3

block allied Sardegna "Sardegna" 56634.33 82004.30 59
indent 1
section 10 10 9.5
section 11 14 11
section 12 14 11
section 13 8 11
section 14 8 11
plain 10 2 5
count 10 1 6

block allied Slovakia "Slovakia Winter" 13814.47 50444.58 56
section 10 11 9.5
section 11 8 11
section 12 7 11
section 13 11 11
section 14 14 11
plain 10 2 5
count 10 1 6

block allied Bessarabia "Bessarabia" 217663.16 203986.73 86
section 10 25 9.5
section 11 15 11
section 12 16 11
section 13 12 11
section 14 13 11

block allied Murmansk "Murmansk Winter" 83191.84 115944.56 102
indent 1
section 10 9 11
section 11 24 11
section 12 18 11
section 13 26 6
section 14 20 9.5
patch 13

block allied Singapore "Singapore" 342553.66 35742.93 47
indent 1
section 10 9 20
section 11 10 20
section 12 5 9.5
section 13 11 11
section 14 7 11
fourth 12 3 2

block both Slot1944Base1 "The Slot 1944" 330938.78 205028.27 107
base 1
section 10 24 9.5
section 11 23 11
section 12 23 11
section 13 16 11
section 14 16 11

block both Slot1944Base2 "The Slot 1944" 190864.11 341587.13 121
base 2
section 0 24 9.5
section 3 22 11
section 1 22 11
section 2 23 11
section 4 25 11

block both NewGuineaBase1 "New Guinea" 22191.20 149380.16 88
base 1
section 10 16 9.5
section 11 10 11
section 12 10 11
section 13 23 11
section 14 24 11
plain 10 2 12 20.00 20.00 -118.00 -118.00 20.00 20.00 20.00 20.00 20.00 20.00 20.00
count 10 1 13
text 13 20 x 21915.100

block both NewGuineaBase2 "New Guinea" 156651.19 230990.86 77
base 2
section 0 15 9.5
section 1 14 11
section 2 14 11
section 3 14 11
section 4 15 11
plain 0 4 10
count 0 3 9

block both SakishimaBase1 "Sakishima" 104095.30 143340.50 106
base 1
section 10 11 9.5
section 11 13 11
section 12 13 11
section 13 25 11
section 14 25 11
section 15 13 11
plain 10 2 7
count 10 1 8
plain 11 2 5
plain 11 7 9
count 11 1 6
count 11 6 5
plain 12 2 5
plain 12 7 9
count 12 1 6
count 12 6 5
plain 15 2 5
plain 15 7 9
count 15 1 6
count 15 6 5

block both SakishimaBase2 "Sakishima" 212167.80 186046.70 146
base 2
section 0 10 9.5
section 1 32 11
section 2 22 11
section 3 22 11
section 4 22 11
section 5 32 11
plain 0 2 8
count 0 1 9
plain 2 13 20 20.00 20.00 20.00 120.00 20.00 20.00 20.00 20.00
count 2 12 10
plain 3 13 20 20.00 20.00 20.00 120.00 20.00 20.00 20.00 20.00
count 3 12 10
plain 4 13 20 20.00 20.00 20.00 120.00 20.00 20.00 20.00 20.00
count 4 12 10

block both OkinawaBase1 "Okinawa" 100974.07 25330.67 59
base 1
section 10 12 9.5
section 11 10 11
section 12 10 11
section 13 7 11
section 14 7 11
section 15 7 12.5
plain 10 4 5
plain 10 7 7 120.00
plain 10 9 9 120.00
count 10 3 4
count 10 6 3
count 10 8 3
text 10 7 y 25797.100
plain 15 5 5 120.00
count 15 4 3
text 15 5 y 26197.100

block both OkinawaBase2 "Okinawa" 112322.90 81749.80 83
base 2
section 0 11 9.5
section 1 12 11
section 2 12 11
section 3 14 11
section 4 14 11
section 5 14 11
plain 0 2 6
count 0 1 7

block allied KyushuBase1 "Kyushu" 108875.04 92007.34 110
base 1
section 10 19 9.5
section 11 19 11
section 12 19 11
section 13 15 11
section 14 16 11
section 15 16 11
plain 10 2 13 20.00 20.00 20.00 -72.00 -72.00 20.00 20.00 20.00 20.00 20.00 20.00 20.00
count 10 1 14

block allied KyushuBase2 "Kyushu" 111947.88 293002.16 70
base 2
section 0 17 9.5
section 1 9 11
section 2 8 11
section 3 10 11
section 4 10 11
section 5 10 11
plain 0 2 9 120.00
count 0 1 10
