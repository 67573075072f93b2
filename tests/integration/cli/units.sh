# vantro-cli units: results, title lines, the unit list and malformed input.
source "$(dirname "$0")/expect.bash"
u() { expect "$1" "$2" "$3" "$4" -- units --locale en_US "${@:5}"; }

u "metres to inches" 0 "39.37\nLength ( m ▶  inch ), 1 m = 39.3700787401575 inch\n" "" --category Length --from m --to inch 1
u "inches to metres" 0 "2.54\nLength ( inch ▶  m ), 1 inch = 0.0254 m\n" "" --category Length --from inch --to m 100
u "pounds to kilograms" 0 "*0.45359237*" "" --category Weight --from 'lb(US)' --to kg 1
u "kilograms to pounds" 0 "*2.204622622*" "" --category Weight --from kg --to 'lb(US)' 1
u "body temperature" 0 "98.6\nTemperature ( °C ▶  °F ), 1 °C = 33.8 °F\n" "" --category Temperature --from °C --to °F 37
u "kelvin below zero" 0 "-279.67\nTemperature ( K ▶  °F ), 1 K = -457.87 °F\n" "" --category Temperature --from K --to °F 100
u "negative number" 0 "*-40*" "" --category Temperature --from °C --to °F -40
u "below absolute zero" 0 "-\nTemperature ( °F ▶  K ), 1 °F = 255.927777777778 K\n" "" --category Temperature --from °F --to K -500
u "category and units in any case" 0 "39.37\nLength ( m ▶  inch ), 1 m = 39.3700787401575 inch\n" "" --category length --from M --to INCH 1
u "grouping over nine" 0 "*1,500,000*" "" --category Volume --from m³ --to cm³ 1.5
u "equals sign form" 0 "*39.37*" "" --category=Length --from=m --to=inch 1
u "beyond the double range" 0 "-\nVolume ( m³ ▶  cm³ ), 1 m³ = 1,000,000 cm³\n" "" --category Volume --from m³ --to cm³ "$(printf '9%.0s' {1..400})"
expect "German number style" 0 "250\nLänge ( m ▶  cm ), 1 m = 100 cm\n" "" -- units --locale de_DE --category Length --from m --to cm 2.5
expect "pyung in Korea" 0 "*평 ), 1 m² = 0.302498638756126 평*" "" -- units --locale ko_KR --category Area --from m² --to pyung 1

u "list, no pyung outside Korea" 0 "Area: m² ft² yd² acre a ha\nLength: m km cm mm mile yard feet inch\nPressure: Pa kPa psi atm kgf/cm² bar mmHg mmH₂O\nTemperature: K °F °C\nVolume: m³ cm³ gallon(US,liquid) bbl ft³ dl ml l in³ yd³ cc\nWeight: tonne kg g mg lb(US) oz(US) grain\n" "" --list
expect "list with pyung" 0 "*Area: m² ft² yd² acre a ha pyung*" "" -- units --locale ko_KR --list

u "unknown category" 2 "" "unknown category 'Speed'" --category Speed --from m --to m 1
u "unknown unit" 2 "" "unknown unit 'parsec' for Length" --category Length --from parsec --to m 1
u "pyung outside Korea" 2 "" "unknown unit 'pyung' for Area" --category Area --from pyung --to m² 1
u "malformed number" 2 "" "bad NUMBER '1.2.3'" --category Length --from m --to m 1.2.3
u "exponent" 2 "" "bad NUMBER '1e5'" --category Length --from m --to m 1e5
u "a number longer than a keypad types" 2 "" "bad NUMBER (100000 characters; at most 1000)" --category Length --from m --to m "$(printf '1%.0s' {1..100000})"
u "no number" 2 "" "needs --category" --category Length --from m --to m
u "two numbers" 2 "" "also got '2'" --category Length --from m --to m 1 2
u "option without value" 2 "" "--to needs a value" --category Length --from m --to
u "unknown option" 2 "" "unknown option '--fast'" --fast
expect "unknown locale" 2 "" "unknown locale 'zz'" -- units --locale zz --list
expect "help" 0 "*Exit status: 0 on success, 2*" "" -- units --help

finish
