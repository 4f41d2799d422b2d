#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# Every class of ours that derives from a QObject declares Q_OBJECT: without
# it the class has its base's meta-object, so findChild and qobject_cast
# take any object of the base for it, and readers and tests see the base's
# class name.
#   qobject_macro_test.sh SOURCE-DIR QT-HEADERS-DIR [FOLDER...]
# FOLDERs of SOURCE-DIR are looked through, by default the program's, its
# tools', benchmarks' and tests', less this check's own fixtures.
top=$1
qt=$2
shift 2
[ $# -gt 0 ] || set -- shell roller ui tools bench tests
[ -d "$qt/QtCore" ] || { echo "no Qt headers in $qt" >&2; exit 1; }

# "name base has-macro where" for each class of ours with a base, its first
# base named; Q_OBJECT counts up to the class's closing brace.
classes=$(cd "$top" && find "$@" -path tests/qobject_macro -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sort | xargs awk '
    FNR == 1 && open { print name, base, macro, where; open = 0 }
    match($0, /^[ \t]*class[ \t]+[A-Za-z_][A-Za-z0-9_]*([ \t]+final)?[ \t]*:[ \t]*(public|protected|private)[ \t]+[A-Za-z_:][A-Za-z0-9_:]*/) {
        if (open) print name, base, macro, where
        split(substr($0, RSTART, RLENGTH), word, /[ \t:]+/)
        name = ""; base = ""
        for (i = 1; i in word; i++) {
            if (word[i] == "") continue
            if (name == "" && word[i] != "class") name = word[i]
            base = word[i]
        }
        macro = 0; open = 1; where = FILENAME ":" FNR
        next
    }
    open && /Q_OBJECT/ { macro = 1 }
    open && /^[ \t]*};/ { print name, base, macro, where; open = 0 }
    END { if (open) print name, base, macro, where }')

# A Qt class is a QObject when its own header declares it with Q_OBJECT.
is_qt_qobject() {
    grep -rhA3 -E "^class Q_[A-Z]+_EXPORT $1( |$)[^;]*$" "$qt" 2>/dev/null | grep -q 'Q_OBJECT'
}

qobjects=" "
for base in $(echo "$classes" | awk '{ print $2 }' | sort -u); do
    case "$base" in Q*) is_qt_qobject "$base" && qobjects="$qobjects$base " ;; esac
done
# Then ours, through each other, until no more are found.
while :; do
    before=$qobjects
    for name in $(echo "$classes" | awk -v known="$qobjects" 'index(known, " " $2 " ") { print $1 }'); do
        case "$qobjects" in *" $name "*) ;; *) qobjects="$qobjects$name " ;; esac
    done
    [ "$qobjects" = "$before" ] && break
done

# A check that knows no QObject class would pass anything.
found=$(echo "$classes" | awk -v known="$qobjects" 'index(known, " " $2 " ")' | wc -l)
if [ "$found" -eq 0 ]; then
    echo "no QObject class found in $*: the check sees nothing" >&2
    exit 1
fi

missing=$(echo "$classes" | awk -v known="$qobjects" '$3 == 0 && index(known, " " $2 " ") { print "  " $4 ": " $1 " derives from " $2 }')
if [ -n "$missing" ]; then
    echo "QObject classes without Q_OBJECT:" >&2
    echo "$missing" >&2
    exit 1
fi
echo "every QObject class declares Q_OBJECT ($found classes)"
