# The roads of the airbase vehicle columns on the maps of the earlier editions, both sides.
#
# block SIDE STEM "MAP" ORIGIN_X ORIGIN_Y LINES   a map block: its side, its name in the C++ data, the map
#                                                  the validator selects it by (English), the side's take-off
#                                                  point on that map and all its lines, headers included
# section CHIEF POINTS KMH                         a section in its order: point lines and key-line speed
# plain CHIEF FROM TO [Z...]                       plain lines FROM to TO (heights in order; one height for
#                                                  all; 20.00 when none is given)
# count CHIEF POS N                                the count field the Remarks give a key line (every other
#                                                  key line carries 2)
# kmh CHIEF POS KMH                                a key line whose speed differs from its section's
# text CHIEF POS x|y TEXT                          a coordinate written with three decimals
# quote CHIEF POS "LINE"                           a line verbatim
# same CHIEF SIDE STEM CHIEF2 [except POS]         the point lines of a section laid before, but POS
# totals SIDE SECTIONS POINTS KEYS PLAIN COUNT2    what the blocks of a side hold in all
#
# Our own geography where the data gives none: every point within 15 km of the side's take-off point, the
# closing line within 2 km of it; every point on the part of the map that the route map's picture shows
# (of each map whose block has the section); plain lines on the centres of the 200 m grid unless a text
# names them.

totals axis 100 1128 900 128 873
totals allied 90 1123 911 122 880

block axis Pacific "Pacific" 37085.30 43846.32 43
section 0 3 11
section 1 3 11
section 2 8 11
section 3 7 11
section 4 7 11
section 5 9 11

block axis Darwin "Darwin" 9239.04 70652.70 76
section 0 10 11
section 1 11 11
section 2 14 11
section 3 12 11
section 4 12 11
section 5 11 9.5
text 0 8 x 9620.100
text 4 10 x 9548.100
plain 5 2 10 20.00 20.00 120.00 20.00 20.00 20.00 20.00 20.00 20.00
count 5 1 11

block axis Malvinas "Malvinas/Falklands" 22113.77 187049.98 80
section 0 11 11
section 1 7 11
section 2 11 11
section 3 15 11
section 4 16 11
section 5 14 9.5

block axis ChannelKt "Channel - kt" 10504.08 11875.70 43
section 0 8 11
section 1 6 11
section 2 6 11
section 3 7 11
section 4 11 11
kmh 0 1 9.5
kmh 0 3 9.5
kmh 0 4 9.5

block axis Berlin "Berlin" 65095.68 72689.70 74
section 0 16 11
section 1 8 11
section 2 12 11
section 3 8 11
section 4 8 11
section 5 16 9.5
plain 5 2 8 -143.00 -143.00 20.00 20.00 20.00 20.00 20.00
count 5 1 9

block axis Crimea "Crimea" 44804.52 106295.07 85
section 0 19 11
section 1 15 11
section 2 16 11
section 3 10 11
section 4 12 11
section 5 7 9.5
plain 3 2 2 120.00
count 3 1 3
text 4 5 x 44827.100
plain 4 10 11 120.00
count 4 9 4
plain 5 2 4
count 5 1 5
quote 5 1 "  52062.93 112862.98 120.00 0 5 2.6388890743255615"
quote 5 2 "  51900.00 112700.00 20.00"
quote 5 3 "  51500.00 112300.00 20.00"
quote 5 4 "  51500.00 109700.00 20.00"
quote 5 5 "  51499.77 109535.68 120.00 0 2 2.6388890743255615"
quote 5 6 "  46196.13 106906.27 120.00 0 2 2.6388890743255615"
quote 5 7 "  45690.04 106814.15 120.00"

block axis GulfOfFinland "Gulf of Finland" 12253.95 90055.78 61
section 0 19 11
section 1 9 11
section 2 5 11
section 3 5 11
section 4 5 11
section 5 12 9.5
plain 2 2 3
count 2 1 4
plain 3 2 3
count 3 1 4
plain 4 2 3
count 4 1 4
plain 5 2 10 20.00 20.00 -15.00 -15.00 20.00 20.00 20.00 20.00 20.00
count 5 1 11

block axis Kuban "Kuban" 10525.16 174597.25 83
section 0 35 11
section 1 9 11
section 2 8 11
section 3 6 11
section 4 6 11
section 5 13 9.5
plain 3 2 5
count 3 1 6
text 3 1 x 14875.100
plain 4 2 5
count 4 1 6
plain 5 2 6
plain 5 8 12
count 5 1 7
count 5 7 7

block axis Moscow "Moscow Winter" 120811.63 75094.65 66
section 0 9 11
section 1 9 11
section 2 11 11
section 3 11 11
section 4 11 11
section 5 9 9.5
plain 5 5 7
count 5 4 5

block axis Ardennes "Ardennes Winter" 26664.88 36384.88 52
section 0 8 9.5
section 1 10 11
section 2 10 11
section 3 10 11
section 4 4 11
section 5 4 11
plain 0 2 3
count 0 1 4
text 3 3 y 36658.100

block axis Normandy "Normandy" 74611.62 62643.96 52
section 0 9 11
section 1 8 11
section 2 10 11
section 3 6 11
section 4 6 11
section 5 7 9.5
plain 5 2 5
count 5 1 6

block axis ConcentricIslands "Online Concentric Islands" 38050.66 26568.05 84
section 0 12 11
section 1 9 11
section 2 16 11
section 3 16 11
section 4 16 11
section 5 9 9.5

block axis Online3 "Online 3" 16147.24 15077.12 72
section 0 9 11
section 1 7 11
section 2 12 11
section 3 12 11
section 4 12 11
section 5 14 9.5
plain 5 2 7
count 5 1 8

block axis Stalingrad "Stalingrad Summer" 10129.17 141881.69 101
section 0 8 11
section 1 8 11
section 2 21 11
section 3 21 11
section 4 21 11
section 5 16 9.5
plain 2 6 14
plain 2 17 18
count 2 5 11
count 2 16 4
plain 3 6 14
plain 3 17 18
count 3 5 11
count 3 16 4
plain 4 6 14
plain 4 17 18
count 4 5 11
count 4 16 4
text 4 1 x 11637.100
plain 5 2 10 20.00 20.00 20.00 -1.00 -1.00 20.00 20.00 20.00 20.00
count 5 1 11

block axis Smolensk "Smolensk" 57666.23 134498.22 67
section 0 11 11
section 1 11 11
section 2 9 11
section 3 9 11
section 4 9 11
section 5 12 9.5
plain 5 2 6
count 5 1 7

block axis Desert "Desert" 42210.41 15446.52 69
section 0 10 11
section 1 13 11
section 2 12 11
section 3 12 11
section 4 12 11
section 5 4 9.5

block axis WakeIsland "Wake Island" 7389.01 4500.31 41
section 0 40 11

block axis Palau "Palau" 34004.00 15845.64 27
section 0 26 11
text 0 23 y 15397.100
plain 0 23 23 120.00
count 0 22 3

block axis Midway "Midway" 124816.20 36263.20 15
section 0 14 9.5

block axis Tarawa "Tarawa" 30706.95 29354.86 25
section 0 24 9.5
plain 0 2 11
count 0 1 12

block axis Guadalcanal "Guadalcanal" 63951.16 63748.08 12
section 0 11 9.5

block allied Pacific "Pacific" 10667.87 11728.06 46
section 10 11 9.5
section 11 6 11
section 12 6 11
section 13 7 11
section 14 11 11
same 11 axis ChannelKt 1
same 12 axis ChannelKt 2
same 13 axis ChannelKt 3
same 14 axis ChannelKt 4 except 3

block allied Darwin "Darwin" 68085.27 40888.86 73
section 10 10 9.5
section 11 13 11
section 12 12 11
section 13 18 11
section 14 15 11
plain 10 2 8
count 10 1 9

block allied Malvinas "Malvinas/Falklands" 174182.19 187028.39 67
section 10 10 9.5
section 11 18 11
section 12 18 11
section 13 7 11
section 14 9 11

block allied ChannelKt "Channel - kt" 37270.30 43966.32 33
section 10 3 11
section 11 3 11
section 12 8 11
section 13 7 11
section 14 7 11
same 10 axis Pacific 0
same 11 axis Pacific 1
same 12 axis Pacific 2
same 13 axis Pacific 3
same 14 axis Pacific 4

block allied Berlin "Berlin" 30186.97 4053.48 64
section 10 12 9.5
section 11 13 11
section 12 11 11
section 13 15 11
section 14 8 11
plain 10 9 11 120.00
count 10 8 5
text 14 6 y 3714.100
quote 14 6 "  29249.40 3714.100 120.00 0 2 3.055555582046509"

block allied Crimea "Crimea" 72942.79 37653.65 74
section 10 21 9.5
section 11 7 11
section 12 10 11
section 13 10 11
section 14 21 11
plain 10 3 5
plain 10 8 10
plain 10 13 18
count 10 2 5
count 10 7 5
count 10 12 8

block allied GulfOfFinland "Gulf of Finland" 62613.97 24042.15 100
section 10 11 9.5
section 11 14 11
section 12 19 11
section 13 28 11
section 14 23 11
plain 12 8 8 120.00
count 12 7 3

block allied Kuban "Kuban" 93064.25 105758.25 100
section 10 31 9.5
section 11 26 11
section 12 15 11
section 13 10 11
section 14 13 11

block allied Moscow "Moscow Winter" 33449.29 72227.48 84
section 10 21 9.5
section 11 24 11
section 12 14 11
section 13 10 11
section 14 10 11
plain 10 2 3
plain 10 6 10
count 10 1 4
count 10 5 7
plain 13 3 6
count 13 2 6
plain 14 3 6
count 14 2 6

block allied Normandy "Normandy" 15253.95 96182.83 61
section 10 14 9.5
section 11 12 11
section 12 10 11
section 13 10 11
section 14 10 11
plain 10 2 6 20.00 -32.00 -32.00 20.00 20.00
count 10 1 7
plain 12 2 4
count 12 1 5
plain 13 2 4
count 13 1 5
plain 14 2 4
count 14 1 5

block allied NormandyBritBase "Normandy January (Brit Base)" 72810.97 97946.95 59
section 10 11 9.5
section 11 4 11
section 12 13 11
section 13 13 11
section 14 13 11

block allied Ardennes "Ardennes Winter" 8713.47 3029.23 68
section 10 13 9.5
section 11 13 11
section 12 13 11
section 13 13 11
section 14 11 11
plain 10 2 8 20.00 -1.00 -1.00 20.00 20.00 20.00 20.00
count 10 1 9
plain 12 5 7
plain 12 10 11
count 12 4 5
count 12 9 4
plain 13 5 7
plain 13 10 11
count 13 4 5
count 13 9 4

block allied ConcentricIslands "Online Concentric Islands" 12674.00 26402.82 55
section 10 7 11
section 11 8 11
section 12 12 11
section 13 14 11
section 14 9 11

block allied Online3 "Online 3" 30915.03 42101.77 37
section 10 9 9.5
section 11 5 11
section 12 5 11
section 13 5 11
section 14 8 11
plain 10 2 3
count 10 1 4
plain 14 6 6 120.00
text 14 6 x 32001.100
count 14 5 3
quote 10 1 "  33498.09 43901.68 120.00 0 4 2.6388890743255615"
quote 10 2 "  33300.00 44100.00 20.00"
quote 10 3 "  33100.00 44100.00 20.00"
quote 10 4 "  32955.95 44099.60 120.00 0 2 2.6388890743255615"
quote 10 5 "  32048.64 43226.53 120.00 0 2 2.6388890743255615"
quote 10 6 "  31732.54 43125.72 120.00 0 2 2.6388890743255615"
quote 10 7 "  31383.65 42415.19 120.00 0 2 2.6388890743255615"
quote 10 8 "  31254.27 42244.58 120.00 0 2 2.6388890743255615"
quote 10 9 "  31174.06 42093.41 120.00"

block allied Stalingrad "Stalingrad Summer" 86855.60 86684.62 71
section 10 20 9.5
section 11 17 11
section 12 8 11
section 13 8 11
section 14 13 11
plain 10 2 4
count 10 1 5

block allied Smolensk "Smolensk" 135650.05 107651.32 60
section 10 11 11
section 11 8 11
section 12 12 11
section 13 12 11
section 14 12 11
plain 10 2 10 20.00 20.00 -150.00 -150.00 20.00 20.00 20.00 20.00 20.00
count 10 1 11
plain 12 2 7
plain 12 9 11
count 12 1 8
count 12 8 5
plain 13 2 7
plain 13 9 11
count 13 1 8
count 13 8 5
plain 14 2 7
plain 14 9 11
count 14 1 8
count 14 8 5

block allied Desert "Desert" 6912.71 47514.69 41
section 10 11 11
section 11 6 11
section 12 9 11
section 13 5 11
section 14 5 11
text 12 1 x 6914.100

block allied WakeIsland "Wake Island" 7389.01 4500.31 41
section 10 40 11
same 10 axis WakeIsland 0

block allied Palau "Palau" 34004.00 15845.64 27
section 10 26 11
text 10 23 y 15397.100
plain 10 23 23 120.00
count 10 22 3
same 10 axis Palau 0

block allied Midway "Midway" 124816.20 36263.20 15
section 10 14 9.5
same 10 axis Midway 0

block allied Tarawa "Tarawa" 30706.95 29354.86 25
section 10 24 9.5
plain 10 2 11
count 10 1 12
same 10 axis Tarawa 0

block allied Guadalcanal "Guadalcanal" 63951.16 63748.08 12
section 10 11 9.5
same 10 axis Guadalcanal 0
