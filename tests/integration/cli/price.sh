# vantro-cli price: unit prices, prompts, verdicts and malformed input.
source "$(dirname "$0")/expect.bash"
p() { expect "$1" "$2" "$3" "$4" -- price --locale en_US "${@:5}"; }

p "A dearer" 0 "0.249\n0.208\nA > B\n" "" 2.99 12 4.99 24
p "equal after division" 0 "0.333\n0.333\nA = B\n" "" 1 3 2 6
p "same rounded, still dearer" 0 "0.006\n0.006\nA > B\n" "" 2.99 500 3.49 600
p "half away from zero" 0 "0.001\n0.002\nA < B\n" "" 1 2000 4 2000
p "no quantity" 0 "Tell me quantity  \n1\nNo Data\n" "" 10 0 1 1
p "no price" 0 "1\nEnter price\nNo Data\n" "" 1 1 0 5
p "B without quantity" 0 "1\n  Tell me quantity  \nNo Data\n" "" 1 1 5 0
p "three decimals typed" 0 "*1.234*" "" 1.23456 1 1 1
expect "decimal comma" 0 "0,249\n0,208\nA > B\n" "" -- price --locale de_DE 2.99 12 4.99 24

p "three numbers" 2 "" "needs PRICE_A SIZE_A PRICE_B SIZE_B" 1 2 3
p "malformed number" 2 "" "bad number 'abc'" 1 abc 3 4
p "a number longer than a keypad types" 2 "" "bad number (1001 characters; at most 1000)" 1 "$(printf '1%.0s' {1..1001})" 3 4
p "unknown option" 2 "" "unknown option '--currency'" --currency USD 1 2 3 4
expect "help" 0 "*Exit status: 0*" "" -- price --help

finish
