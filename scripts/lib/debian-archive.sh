# SPDX-License-Identifier: MIT
# The machine's own Debian archive entries in /etc/apt, read in one place for the scripts
# that fetch from the archive the machine gets its packages from (sourced, not run).
#   debian_suite        the machine's own suite (bookworm), from /etc/os-release
#   debian_mirror       the first address of a "deb" entry for the machine's own suite
#   debian_src_entries  a "deb-src" stanza (deb822) for each "deb" entry: same addresses,
#                       suites, components and keys

debian_suite() {
  local suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$suite" ] || { echo "no VERSION_CODENAME in /etc/os-release: not a Debian system?" >&2; return 1; }
  echo "$suite"
}

# Each "deb" entry, one a line: URI<TAB>SUITES<TAB>COMPONENTS<TAB>SIGNED-BY (suites and
# components separated by spaces), from the deb822 and the one-line forms.
debian_deb_entries() {
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    awk 'BEGIN { RS=""; FS="\n" }
      /(^|\n)Types:([^\n]*[ \t])?deb([ \t]|\n|$)/ {
        uri = suites = comps = key = ""
        for (i = 1; i <= NF; i++) {
          line = $i
          if (line ~ /^URIs:/) { sub(/^URIs:[ \t]*/, "", line); split(line, u, /[ \t]+/); uri = u[1] }
          else if (line ~ /^Suites:/) { sub(/^Suites:[ \t]*/, "", line); suites = line }
          else if (line ~ /^Components:/) { sub(/^Components:[ \t]*/, "", line); comps = line }
          else if (line ~ /^Signed-By:/) { sub(/^Signed-By:[ \t]*/, "", line); key = line }
        }
        if (uri != "") printf "%s\t%s\t%s\t%s\n", uri, suites, comps, key
      }' /etc/apt/sources.list.d/debian.sources
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]\+\(.*\)$/\1/p' /etc/apt/sources.list | while read -r line; do
      # one-line form: deb [options] URI suite components...
      local opts="" key="" uri suite comps
      [[ $line == \[* ]] && { opts=${line%%]*}; opts=${opts#[}; line=${line#*] }; }
      read -r uri suite comps <<<"$line"
      [[ $opts == *signed-by=* ]] && { key=${opts#*signed-by=}; key=${key%% *}; }
      printf '%s\t%s\t%s\t%s\n' "$uri" "$suite" "$comps" "$key"
    done
  fi
}

debian_mirror() {
  local suite mirror
  suite=$(debian_suite) || return 1
  mirror=$(debian_deb_entries | awk -F'\t' -v suite="$suite" '
    { n = split($2, s, / /); for (i = 1; i <= n; i++) if (s[i] == suite) { print $1; exit } }')
  [ -n "$mirror" ] || { echo "no Debian archive entry for $suite found in /etc/apt" >&2; return 1; }
  echo "$mirror"
}

debian_src_entries() {
  debian_deb_entries | while IFS=$'\t' read -r uri suites comps key; do
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suites" "$comps"
    [ -z "$key" ] || printf 'Signed-By: %s\n' "$key"
    printf '\n'
  done
}
