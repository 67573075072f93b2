# vantro-cli tip: the screen's rows for tax, split and rounding, and malformed input.
source "$(dirname "$0")/expect.bash"
t() { expect "$1" "$2" "$3" "$4" -- tip --locale en_US "${@:5}"; }

t "tax on the pre-tax amount" 0 "Amount: \$110.00\nTax Rate: 10%\nPre-Tax Amount: \$100.00\nTip Percent: 15%\nTip: \$15.00\nTotal: \$125.00\n" "" --tax-rate 10 100
t "amount with tax" 0 "*Pre-Tax Amount: \$100.00*" "" --tax-rate 10 --with-tax 110
t "default tip" 0 "Amount: \$40.00\nTip Percent: 15%\nTip: \$6.00\nTotal: \$46.00\n" "" 40
t "round up" 0 "Amount: \$12.34\nTip Percent: 0%\nTip: \$0.66\nTotal: \$13.00\n" "" --tip 0 --round up 12.34
t "round down" 0 "Amount: \$12.34\nTip Percent: 0%\nTip: -\$0.34\nTotal: \$12.00\n" "" --tip 0 --round down 12.34
t "whole total stays" 0 "Amount: \$12.00\nTip Percent: 0%\nTip: \$0.00\nTotal: \$12.00\n" "" --tip 0 --round up 12
t "no lost cent" 0 "*Tip: \$0.10*" "" --tip 0 --round up 12.9
t "floored amounts" 0 "Amount: \$19.99\nTip Percent: 10%\nTip: \$1.99\nTotal: \$21.98\n" "" --tip 10 19.99
t "split three ways" 0 "Amount: \$100.00\nTip Percent: 0%\nSplit: 3\nTip: \$2.00\nTotal: \$102.00\nPerson Total: \$34.00\n" "" --tip 0 --split 3 --round up 100
t "nobody counts as one" 0 "*Person Total: \$115.00*" "" --split 0 100
t "decimals cut" 0 "*Amount: \$1,234.56*" "" 1234.567
expect "no decimals: steps of 10" 0 "Amount: ￥1,000\nTip Percent: 23.45%\nTip: ￥244\nTotal: ￥1,244\n" "" -- tip --locale ja_JP --round up --tip 23.45 1000
t "a thousand persons, read with their grouping" 0 "Amount: \$100.00\nTip Percent: 15%\nSplit: 1,000\nTip: \$15.00\nTotal: \$115.00\nPerson Total: \$0.11\n" "" --split 1000 100
nines=$(printf '9%.0s' {1..400})
t "beyond the range shows a dash everywhere" 0 "Amount: -\nTip Percent: 15%\nTip: -\nTotal: -\n" "" "$nines"
t "beyond the range, split" 0 "Amount: -\nTip Percent: 15%\nSplit: 2\nTip: -\nTotal: -\nPerson Total: -\n" "" --split 2 "$nines"
t "a tax rate beyond the range" 0 "Amount: -\nTax Rate: -\nPre-Tax Amount: \$100.00\nTip Percent: 15%\nTip: -\nTotal: -\n" "" --tax-rate "$nines" 100
expect "decimal comma" 0 "*Steuersatz: 12,5%*" "" -- tip --locale de_DE --tax-rate 12.5 100

t "no amount" 2 "" "missing AMOUNT" --tip 10
t "malformed amount" 2 "" "bad AMOUNT '12,50'" 12,50
t "negative amount" 2 "" "bad AMOUNT '-5'" -5
t "persons with decimals" 2 "" "bad --split '2.5'" --split 2.5 100
t "unknown round mode" 2 "" "bad --round 'half'" --round half 100
t "with-tax without a rate" 2 "" "--with-tax needs --tax-rate" --with-tax 100
huge=$(printf '1%.0s' {1..100000})
t "an amount longer than a keypad types" 2 "" "bad AMOUNT (100000 characters; at most 1000)" "$huge"
t "a split longer than a keypad types" 2 "" "bad --split (100000 characters" --split "$huge" 100
t "unknown option" 2 "" "unknown option '--service'" --service 5 100
expect "help" 0 "*--round MODE*" "" -- tip --help

finish
