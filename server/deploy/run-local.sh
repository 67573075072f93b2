#!/usr/bin/env bash
# Runs the backup endpoint and the rates file under nginx and PHP-FPM on the loopback, for trials and
# tests: no system service, everything (configuration, sockets, pids, logs, temporary files) in DIR.
#
#     server/deploy/run-local.sh start DIR PORT    # then http://127.0.0.1:PORT/upload_data.php
#     server/deploy/run-local.sh stop DIR
#
# The backups go to $VANTRO_BACKUP_STORE (default DIR/store), the rates file is $VANTRO_RATES_DB
# (default DIR/currency.db). Needs the Debian packages nginx and php-fpm. Run as root, both run as root
# (php-fpm -R) so that nothing outside DIR needs other owners.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage() { echo "usage: $0 start DIR PORT | stop DIR" >&2; exit 2; }
fpm=$(command -v php-fpm || ls /usr/sbin/php-fpm* 2>/dev/null | head -n 1 || true)

# stop_pid FILE: ends the process whose id FILE holds, gracefully, and waits for it (10 s at most).
stop_pid() {
    [ -s "$1" ] || return 0
    local pid; pid=$(cat "$1")
    kill -QUIT "$pid" 2>/dev/null || return 0
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    kill -TERM "$pid" 2>/dev/null || true
}

case ${1:-} in
start)
    [ $# = 3 ] || usage
    [[ $3 =~ ^[0-9]+$ ]] || usage
    [ -n "$fpm" ] && command -v nginx >/dev/null || { echo "$0: needs nginx and php-fpm" >&2; exit 1; }
    mkdir -p "$2"
    dir=$(cd "$2" && pwd)
    store=${VANTRO_BACKUP_STORE:-$dir/store}
    rates=${VANTRO_RATES_DB:-$dir/currency.db}
    mkdir -p "$dir/nginx" "$dir/uploads" "$store"
    nginx_user="" fpm_user=""
    if [ "$(id -u)" = 0 ]; then
        nginx_user="user $(id -un) $(id -gn);"
        fpm_user="user = $(id -un)
group = $(id -gn)"
    fi
    fill() { # fill TEMPLATE USER-LINE: the template with this run's values
        local text; text=$(<"$1")
        text=${text//@USER@/$2}; text=${text//@DIR@/$dir}; text=${text//@PORT@/$3}
        text=${text//@SERVER@/$(dirname "$here")}; text=${text//@STORE@/$store}; text=${text//@RATES@/$rates}
        printf '%s\n' "$text"
    }
    fill "$here/php-fpm.conf.in" "$fpm_user" "$3" >"$dir/php-fpm.conf"
    fill "$here/nginx.conf.in" "$nginx_user" "$3" >"$dir/nginx.conf"
    root_flag=(); [ "$(id -u)" != 0 ] || root_flag=(-R)
    "$fpm" "${root_flag[@]}" -p "$dir" -y "$dir/php-fpm.conf"
    if ! nginx -p "$dir" -c "$dir/nginx.conf" -e "$dir/nginx-error.log"; then
        stop_pid "$dir/php-fpm.pid"
        exit 1
    fi
    ;;
stop)
    [ $# = 2 ] || usage
    stop_pid "$2/nginx.pid"
    stop_pid "$2/php-fpm.pid"
    ;;
*) usage ;;
esac
