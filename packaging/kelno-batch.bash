# bash completion for kelno-batch
# Copyright (c) The Kelno Sudoku developers; MIT License.
#
# The subcommands, the options and the values of the options come from the
# tool's own --help, so the completion knows every option of the installed
# version: an option whose value is a list (easy|moderate|hard|lucky) or a
# range (0..9) completes its values.

# The words of the help section named $2 of "kelno-batch $1 --help":
# the first word of each entry ("rate", "-h,--help" split at the comma).
_kelno_batch_entries() {
    local tool=$1 section=$3
    "$tool" ${2:+"$2"} --help 2>/dev/null | awk -v section="$section:" '
        $0 == section { inside = 1; next }
        /^[^ ]/ { inside = 0 }
        inside && /^  [^ ]/ { gsub(",", " ", $1); print $1 }'
}

# The type of the value of option $3 of subcommand $2, as the help names
# it (N, easy|moderate|hard|lucky, 0..9) one blank after the option, or
# nothing for a flag, whose description starts after a column of blanks.
_kelno_batch_type() {
    "$1" "$2" --help 2>/dev/null | awk -v option="$3" '
        index($0, "  " option " ") == 1 && substr($0, length(option) + 4, 1) != " " &&
            $2 != "Excludes:" && $2 != "REQUIRED" { print $2; exit }'
}

# The values a type lists: the words of a list, the numbers of a range.
_kelno_batch_values() {
    case $1 in
    *'|'*) printf '%s\n' "${1//|/ }" ;;
    [0-9]*..[0-9]*) seq "${1%%..*}" "${1##*..}" ;;
    esac
}

_kelno_batch() {
    local tool=${COMP_WORDS[0]} current=${COMP_WORDS[COMP_CWORD]}
    local previous=${COMP_WORDS[COMP_CWORD - 1]} subcommand="" word i
    local subcommands
    subcommands=$(_kelno_batch_entries "$tool" "" Subcommands)
    for ((i = 1; i < COMP_CWORD; i++)); do
        for word in $subcommands; do
            [[ ${COMP_WORDS[i]} == "$word" ]] && subcommand=$word
        done
        [[ -n $subcommand ]] && break
    done

    if [[ -z $subcommand ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$subcommands -h --help --version" -- "$current")
        return
    fi
    if [[ $previous == -* ]]; then
        local type
        type=$(_kelno_batch_type "$tool" "$subcommand" "$previous")
        if [[ -n $type ]]; then
            mapfile -t COMPREPLY < <(compgen -W "$(_kelno_batch_values "$type")" -- "$current")
            return
        fi
    fi
    if [[ $current == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_kelno_batch_entries "$tool" "$subcommand" Options)" -- "$current")
        return
    fi
    mapfile -t COMPREPLY < <(compgen -f -- "$current")
}

complete -o filenames -F _kelno_batch kelno-batch
