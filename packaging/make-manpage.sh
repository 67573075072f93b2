#!/usr/bin/env bash
# Writes the manual page vantro-cli.1 from the program's own help texts, so that every command, its
# options and its examples are documented exactly as `vantro-cli COMMAND --help` prints them.
#
#   packaging/make-manpage.sh build/default/src/cli/vantro-cli VERSION vantro-cli.1
set -euo pipefail
cli=$1
version=$2
exec >"$3.tmp"
trap 'rm -f "$3.tmp"' ERR

# Help text as literal roff: no filling, backslashes and leading dots or quotes escaped, "-" as a minus.
literal() {
  sed -e 's/\\/\\e/g' -e "s/^\([.']\)/\\\\\&\1/" -e 's/-/\\-/g'
}

commands=$("$cli" --help | sed -n 's/^  vantro-cli \([a-z][a-z-]*\).*/\1/p' | uniq)

cat <<ROFF
.TH VANTRO\\-CLI 1 "" "vantro-cli $version" "User Commands"
.SH NAME
vantro\\-cli \\- the computations of Vantro Lite on the command line
.SH SYNOPSIS
.nf
ROFF
"$cli" --help | sed -n '/^Commands:/,/^$/p' | sed -e '1d' -e '/^$/d' -e 's/^  //' | literal
cat <<ROFF
.fi
.SH DESCRIPTION
.B vantro\\-cli
runs the same computations as the Vantro Lite application: holidays, lunar dates, unit prices, tips,
unit conversions and the other tools' commands listed below. Commands that read the user's data files
take them from the document directory (\\fB\\-\\-documents\\fR \\fIDIR\\fR, or \\fBVANTRO_DOCUMENTS\\fR, or
\\fI\$XDG_DATA_HOME/vantro\\-lite/Documents\\fR) and never write them unless writing is their job.
.SH COMMANDS
ROFF
for command in $commands; do
  echo ".SS $command"
  echo ".nf"
  "$cli" "$command" --help | literal
  echo ".fi"
done
cat <<ROFF
.SH OPTIONS
.TP
.B \\-\\-help
Prints the list of commands; after a command, what that command does.
.TP
.B \\-\\-version
Prints the version.
.SH EXIT STATUS
0 on success, 1 when a result or an output could not be produced (a file that cannot be read or
written, a server that did not answer), 2 for a malformed or missing argument. Each command's section
says more.
.SH ENVIRONMENT
.TP
.B LC_ALL, LANG
The language, region and currency used for names and number styles, unless \\fB\\-\\-locale\\fR is given.
.TP
.B VANTRO_DOCUMENTS
The document directory.
.TP
.B VANTRO_\\fINAME\\fR
A setting of the system (VANTRO_RATES_SERVER, VANTRO_BACKUP_BASE_URL, VANTRO_SMTP_RELAY, ...); see
\\fI/usr/share/doc/vantro\\-lite/settings.plist.example\\fR.
.SH FILES
.TP
.I /etc/vantro\\-lite/settings.plist, \$XDG_CONFIG_HOME/vantro\\-lite/settings.plist
Settings of the system; a later file overrides the keys it has, the environment overrides both.
.SH SEE ALSO
.BR vantro (1)
ROFF
exec >&-
mv "$3.tmp" "$3"
