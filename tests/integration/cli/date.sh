# vantro-cli date: between, add and weekday; malformed arguments (2) and results beyond 0001..9999 (1).
source "$(dirname "$0")/expect.bash"

expect "same day" 0 "0\n" "" -- date between 2010-01-01 2010-01-01
expect "a day back" 0 "-1\n" "" -- date between 2010-01-01 2009-12-31
expect "over a leap day" 0 "2\n" "" -- date between 2008-02-28 2008-03-01
expect "whole range, no grouping" 0 "3652058\n" "" -- date between 0001-01-01 9999-12-31
expect "negative, no grouping" 0 "-3652058\n" "" -- date between 9999-12-31 0001-01-01

expect "thousand days" 0 "2012-09-27\n" "" -- date add 2010-01-01 1000
expect "minus one" 0 "2009-12-31\n" "" -- date add 2010-01-01 -1
expect "plus sign" 0 "2010-01-02\n" "" -- date add 2010-01-01 +1
expect "plus and minus" 2 "" "bad number of days '+-5'" -- date add 2020-01-01 +-5
expect "two plus signs" 2 "" "bad number of days '++5'" -- date add 2020-01-01 ++5
expect "zero" 0 "2010-01-01\n" "" -- date add 2010-01-01 0
expect "last day" 0 "9999-12-31\n" "" -- date add 9999-12-30 1
expect "first day" 0 "0001-01-01\n" "" -- date add 0001-01-02 -1
expect "past 9999" 1 "" "outside the years 1 to 9999" -- date add 9999-12-31 1
expect "before year 1" 1 "" "outside the years 1 to 9999" -- date add 0001-01-01 -1
expect "twenty digits" 1 "" "outside the years 1 to 9999" -- date add 2010-01-01 12345678901234567890
expect "twenty digits, negative" 1 "" "outside the years 1 to 9999" -- date add 2010-01-01 -12345678901234567890

expect "weekday, English" 0 "Friday\n" "" -- date weekday 2010-01-01 --locale en_US
expect "weekday, German" 0 "Freitag\n" "" -- date weekday 2010-01-01 --locale de_DE
expect "weekday, Korean" 0 "금요일\n" "" -- date weekday --locale=ko_KR 2010-01-01
LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= expect "weekday, environment" 0 "Freitag\n" "" -- date weekday 2010-01-01

expect "no such day" 2 "" "bad date '2010-02-30'" -- date between 2010-02-30 2010-03-01
expect "year zero" 2 "" "bad date '0000-01-01'" -- date weekday 0000-01-01
expect "short form" 2 "" "bad date '2010-1-1'" -- date add 2010-1-1 3
expect "days with a fraction" 2 "" "bad number of days '1.5'" -- date add 2010-01-01 1.5
expect "days with grouping" 2 "" "bad number of days '1,000'" -- date add 2010-01-01 1,000
expect "days not a number" 2 "" "bad number of days 'x'" -- date add 2010-01-01 x
expect "missing date" 2 "" "two dates expected" -- date between 2010-01-01
expect "extra date" 2 "" "one date expected" -- date weekday 2010-01-01 2010-01-02
expect "unknown locale" 2 "" "unknown locale 'zz_ZZ'" -- date weekday 2010-01-01 --locale zz_ZZ
expect "locale without value" 2 "" "--locale needs" -- date weekday 2010-01-01 --locale
expect "locale on between" 2 "" "unknown option '--locale'" -- date between 2010-01-01 2010-01-02 --locale de_DE
expect "no operation" 2 "" "missing operation" -- date
expect "unknown operation" 2 "" "unknown operation 'minus'" -- date minus 2010-01-01 2
expect "help" 0 "*Exit status: 0 on success*" "" -- date --help
expect "help of an operation" 0 "*date add DATE DAYS*" "" -- date add --help

finish
