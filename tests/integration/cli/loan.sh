# vantro-cli loan: the page's figures, the term cap, the schedule text and malformed input.
source "$(dirname "$0")/expect.bash"
export LC_ALL=en_US.UTF-8 TZ=UTC XDG_CONFIG_HOME="$work"
l() { expect "$1" "$2" "$3" "$4" -- loan "${@:5}"; }

l "thirty years at 6 %" 0 "payment\t599.55\ntotal\t215838.19\ninterest\t115838.19\naverage\t321.77\n" "" \
    --amount 100000 --rate 6 --years 30
l "no interest" 0 "payment\t100.00\ntotal\t1200.00\ninterest\t0.00\naverage\t0.00\n" "" \
    --amount 1200 --rate 0 --months 12
l "years and months add up" 0 "payment\t1787.21\ntotal\t321697.14\ninterest\t71697.14\naverage\t398.32\n" "" \
    --amount 250000 --rate=3.5 --years 14 --months 12
l "no term" 0 "payment\t0.00\ntotal\t0.00\ninterest\t0.00\naverage\t0.00\n" "" --amount 5000 --rate 7
l "nothing given" 0 "payment\t0.00\ntotal\t0.00\ninterest\t0.00\naverage\t0.00\n" ""
l "101 years: the cap" 0 "payment\t501.26\ntotal\t601513.46\ninterest\t501513.46\naverage\t417.93\n" \
    "Maximum term could be 100 years or 1200 months." --amount 100000 --rate 6 --years 101
l "1500 months: the cap" 0 $'*payment\t501.26*' "Maximum term could be 100 years or 1200 months." \
    --amount 100000 --rate 6 --months 1500
l "rate of 1000 %" 0 "payment\t833.33\ntotal\t1000000.00\ninterest\t999000.00\naverage\t832.50\n" "" \
    --amount 1000 --rate 1000 --years 100
l "typed fraction of a term" 0 $'*total\t1200.00*' "" --amount 1200 --rate 0 --months 12.5
l "twenty digits" 0 $'*payment\t1000000000000000000.00*' "" --amount 12000000000000000000 --rate 0 --months 12
# Beyond any number: an error, never a payment of 0.00.
big=1$(printf '0%.0s' $(seq 308))
l "309-digit amount" 1 "" "beyond any number" --amount "$big" --rate 6 --years 30
l "309-digit rate" 1 "" "beyond any number" --amount 1000 --rate "$big" --years 30
l "309-digit years" 0 $'*payment\t*' "Maximum term could be 100 years or 1200 months." --amount 1000 --rate 6 --years "$big"
l "309-digit amount, schedule" 1 "" "beyond any number" schedule --amount "$big" --rate 6 --years 30 --start 2010-01-01
l "amount twice" 2 "" "--amount given twice" --amount 1 --amount=2 --rate 6 --years 1

s=$'No\tDate\tPrincipal\tInterest\tBalance\r\n'
l "schedule" 0 "${s}001\t2010-01\t400\t0\t800\r\n002\t2010-02\t400\t0\t400\r\n003\t2010-03\t400\t0\t0\r\n" "" \
    schedule --amount 1200 --rate 0 --months 3 --start 2010-01-31
l "schedule, first row" 0 $'*001\t2010-01\t99.55\t500\t99900.45\r*' "" \
    schedule --amount 100000 --rate 6 --years 30 --start 2010-01-05
l "schedule, last row" 0 $'*360\t2039-12\t596.57\t2.98\t0\r*' "" \
    schedule --amount 100000 --rate 6 --years 30 --start 2010-01-05
l "schedule, German" 0 $'*001\t2010-01\t99,55\t500\t99900,45\r*' "" \
    schedule --amount 100000 --rate 6 --years 30 --start 2010-01-05 --locale de_DE
l "schedule, Arabic" 0 $'*001\t 1/2010\t99.55\t500.00\t99900.45\r*' "" \
    schedule --amount 100000 --rate 6 --years 30 --start 2010-01-05 --locale ar_EG
l "schedule, capped" 0 $'*1200\t2109-12\t*' "Maximum term could be 100 years or 1200 months." \
    schedule --amount 100000 --rate 6 --years 100 --months 5 --start 2010-01-05
l "schedule, no term" 0 "$s" "" schedule --amount 100000 --rate 6 --start 2010-01-05

l "malformed amount" 2 "" "bad number '1,000'" --amount 1,000
l "negative rate" 2 "" "bad number '-5'" --rate -5
l "unknown option" 2 "" "unknown option '--term'" --term 5
l "missing value" 2 "" "--amount needs a value" --amount
l "start without schedule" 2 "" "unknown option '--start'" --start 2010-01-05
l "schedule needs a start" 2 "" "needs --amount, --rate and --start" schedule --amount 1 --rate 1
l "schedule, bad date" 2 "" "bad date '2010-02-30'" schedule --amount 1 --rate 1 --start 2010-02-30
l "schedule, bad locale" 2 "" "unknown locale 'xx_YY'" schedule --amount 1 --rate 1 --start 2010-01-01 --locale xx_YY
l "mail, only @" 2 "" "E-mail address is empty." mail --to @@ --amount 1 --rate 1 --start 2010-01-01
l "mail, no @" 2 "" "E-mail address should have a @ sign" mail --to me.example.net --amount 1 --rate 1 --start 2010-01-01
l "mail, two recipients" 2 "" "E-mail address should have a @ sign" \
    mail --to "a@example.net,b@example.net" --amount 1 --rate 1 --start 2010-01-01
VANTRO_SMTP_RELAY= VANTRO_SENDER_ADDRESS_PATTERN= \
    l "mail, no relay" 1 "" "not configured" mail --to me@example.net --amount 1 --rate 1 --start 2010-01-01
l "help" 0 "*Exit status: 0*" "" --help

finish
