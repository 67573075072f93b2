# vantro-cli lunar: results, "none", malformed dates, standard input and exit status.
source "$(dirname "$0")/expect.bash"

expect "solar to lunar" 0 "2010-01-01\n" "" -- lunar to-lunar 2010-02-14
expect "lunar to solar" 0 "2010-02-14\n" "" -- lunar to-solar 2010-01-01
expect "leap month" 0 "2020-05-23\n" "" -- lunar to-solar --leap 2020-04-01
expect "leap flag after the date" 0 "2020-05-23\n" "" -- lunar to-solar 2020-04-01 --leap
expect "ordinary month" 0 "2020-04-23\n" "" -- lunar to-solar 2020-04-01
expect "day 30 of the second month" 0 "2017-02-30\n" "" -- lunar to-lunar 2017-03-27

expect "no such solar day" 0 "none\n" "" -- lunar to-lunar 2010-02-30
expect "no such lunar day" 0 "none\n" "" -- lunar to-solar 2010-02-30
expect "no leap month that year" 0 "none\n" "" -- lunar to-solar --leap 2021-04-01
expect "solar year out of range" 0 "none\n" "" -- lunar to-lunar 2044-01-01
expect "lunar year out of range" 0 "none\n" "" -- lunar to-solar 1899-12-01

expect "solar month 13" 2 "" "'2010-13-01'" -- lunar to-lunar 2010-13-01
expect "solar day 32" 2 "" "'2010-01-32'" -- lunar to-lunar 2010-01-32
expect "lunar day 31" 2 "" "'2010-01-31'" -- lunar to-solar 2010-01-31
expect "short form" 2 "" "'2010-2-14'" -- lunar to-lunar 2010-2-14
expect "not a date" 2 "" "'yesterday'" -- lunar to-solar yesterday

expect "standard input" 0 "2010-01-01\n2010-08-15\nnone\n" "" "2010-02-14\n2010-09-22\r\n\n2010-02-30" -- lunar to-lunar -
expect "standard input, leap" 0 "2020-05-23\n2033-12-22\nnone\n" "" "2020-04-01\n2033-11-01\n2021-04-01\n" -- lunar to-solar --leap -
expect "bad line among good ones" 2 "2010-01-01\n2010-08-15\n" "line 2: bad date '2010-02-x'" "2010-02-14\n2010-02-x\n2010-09-22\n" -- lunar to-lunar -
expect "empty standard input" 0 "" "" -- lunar to-lunar -

expect "help" 0 '*the word "none"*' "" -- lunar --help
expect "help of a direction" 0 "*Exit status: 0*" "" -- lunar to-solar --help
expect "no direction" 2 "" "missing direction" -- lunar
expect "unknown direction" 2 "" "unknown direction 'sideways'" -- lunar sideways 2010-01-01
expect "no date" 2 "" "missing DATE" -- lunar to-lunar
expect "leap for solar input" 2 "" "unknown option '--leap'" -- lunar to-lunar --leap 2010-02-14
expect "two dates" 2 "" "also got '2010-02-15'" -- lunar to-lunar 2010-02-14 2010-02-15

finish
