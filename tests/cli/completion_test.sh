#!/usr/bin/env bash
# Drives the bash completion of groundloom-cli as bash does at a Tab: the
# words of a command line in COMP_WORDS, the cursor at the end of the last
# word, and what the completion function leaves in COMPREPLY.
# Usage: completion_test.sh <completion file> <groundloom-cli>
set -u
completion=$1
tool=$2
# shellcheck source=/dev/null
source "$completion" || exit 1

if [[ $(complete -p groundloom-cli 2>/dev/null) != *"-F _groundloom_cli groundloom-cli"* ]]; then
    echo "the completion file does not register a completion for groundloom-cli"
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir -p scenery/models "my maps"
touch obj.bmp TEXTURE.BMP p001.def P002.DEF notes.txt shot.png scenery/obj.bmp scenery/models/p003.def

# Splits a line as bash does for completion: at blanks, and "=" a word of
# its own; a line that ends in a blank starts an empty word.
complete_line() {
    local line=${1//=/ = }
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _groundloom_cli
    local sorted
    sorted=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd, -)
    printf '%s' "$sorted"
}

# A command line (completed at its end) and the sorted words it offers.
cases=(
    'groundloom-cli re|render,render3d'
    'groundloom-cli render|render,render3d'
    'groundloom-cli |--help,--version,check,diff,edit,git-setup,import,merge,render,render3d,rules,tile,tiles'
    'groundloom-cli --v|--version'
    'groundloom-cli tile |render'
    'groundloom-cli tile render |P002.DEF,my maps,p001.def,scenery'
    'groundloom-cli tile render scenery/|scenery/models'
    'groundloom-cli tile render scenery/models/|scenery/models/p003.def'
    'groundloom-cli tile render p001.def --|--front,--help,--output,--size,--thumbnail'
    'groundloom-cli tile render p001.def -o |TEXTURE.BMP,my maps,obj.bmp,scenery,shot.png'
    'groundloom-cli render |TEXTURE.BMP,my maps,obj.bmp,scenery'
    'groundloom-cli render o|obj.bmp'
    'groundloom-cli render scenery/|scenery/models,scenery/obj.bmp'
    'groundloom-cli render obj.bmp --png-|--png-level'
    'groundloom-cli render obj.bmp --png-level |0,1,2,3,4,5,6,7,8,9'
    'groundloom-cli render obj.bmp -o |TEXTURE.BMP,my maps,obj.bmp,scenery,shot.png'
    'groundloom-cli render obj.bmp --output=s|scenery,shot.png'
    'groundloom-cli render obj.bmp --output=|TEXTURE.BMP,my maps,obj.bmp,scenery,shot.png'
    'groundloom-cli render obj.bmp --zoom |'
    'groundloom-cli render3d o|obj.bmp'
    'groundloom-cli render3d obj.bmp --|--at,--eye,--fov,--help,--output,--size'
    'groundloom-cli render3d obj.bmp -o |TEXTURE.BMP,my maps,obj.bmp,scenery,shot.png'
    'groundloom-cli render3d obj.bmp --eye |'
    'groundloom-cli check |my maps,scenery'
    'groundloom-cli check --|--fix,--help,--json'
    'groundloom-cli rules |my maps,scenery'
    'groundloom-cli rules scenery --|--dry-run,--help,--seed'
    'groundloom-cli rules scenery --seed |'
    'groundloom-cli edit |TEXTURE.BMP,my maps,obj.bmp,scenery'
    'groundloom-cli edit obj.bmp --paste s|scenery'
    'groundloom-cli edit obj.bmp --paste T|TEXTURE.BMP'
    'groundloom-cli edit obj.bmp --rect |'
    'groundloom-cli edit obj.bmp --r|--rect,--replace,--road'
    'groundloom-cli edit obj.bmp --seed |'
    'groundloom-cli tiles |my maps,scenery'
    'groundloom-cli tiles scenery --|--help,--json'
    'groundloom-cli diff |P002.DEF,TEXTURE.BMP,my maps,obj.bmp,p001.def,scenery'
    'groundloom-cli diff obj.bmp --|--help,--json,--picture,--textconv'
    'groundloom-cli diff obj.bmp obj.bmp --picture |TEXTURE.BMP,my maps,obj.bmp,scenery,shot.png'
    'groundloom-cli merge obj.bmp obj.bmp obj.bmp -o p|p001.def'
    'groundloom-cli merge obj.bmp --|--help,--name,--output'
    'groundloom-cli git-setup --|--help,--program'
    'groundloom-cli import |my maps,scenery'
    'groundloom-cli import scenery n|notes.txt'
    'groundloom-cli import scenery notes.txt --s|--seed,--side'
    'groundloom-cli import scenery notes.txt --mapping |my maps,notes.txt,scenery'
    'groundloom-cli import scenery notes.txt --side |1024,128,16,256,32,512,64'
    'groundloom-cli frobnicate |'
)

failed=0
# Every command the tool's help lists is offered.
offered=$(complete_line 'groundloom-cli ')
while read -r command; do
    if [[ ",$offered," != *",$command,"* ]]; then
        echo "FAILED: the tool's command '$command' is not offered ($offered)"
        failed=1
    fi
done < <(QT_QPA_PLATFORM=offscreen "$tool" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z0-9-]*\).*/\1/p')
for c in "${cases[@]}"; do
    line=${c%|*}
    expected=${c##*|}
    got=$(complete_line "$line")
    if [[ $got != "$expected" ]]; then
        echo "FAILED: '$line' offers '$got', expected '$expected'"
        failed=1
    fi
done
((failed == 0))
