#!/usr/bin/env bash
# Every include reads downwards: a folder of src/ includes only itself and the folders below it
# (docs/ARCHITECTURE.md draws them), and only stage/sdl/ and the desktop's SDL shell include SDL.
# Prints each include that runs up and exits 1 if there is any.
set -euo pipefail
src="$1/src"

declare -A may=(
  [base]="base"
  [engine]="engine base"
  [stage]="stage base"
  [data]="data engine stage base"
  [app]="app data engine stage base"
  [ui]="ui app data engine stage base"
  [stats]="stats ui app data engine stage base"
  [review]="review ui app data engine stage base"
  [match]="match review stats ui app data engine stage base"
  [menus]="menus match review stats ui app data engine stage base"
  [main]="main menus match review stats ui app data engine stage base"
)

wrong=0
for layer in "${!may[@]}"; do
  while IFS= read -r hit; do
    file=${hit%%:*}
    [[ $hit =~ \#include\ \"([a-z_]+)/ ]] && target=${BASH_REMATCH[1]}
    if [[ " ${may[$layer]} " != *" $target "* ]]; then
      echo "${file#"$src"/} includes $target/, above $layer/"
      wrong=1
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' "$src/$layer" || true)
done

# The desktop's dialogs and browser come from SDL too; that file is the one exception.
while IFS= read -r hit; do
  file=${hit%%:*}
  case "${file#"$src"/}" in
    stage/sdl/* | app/desktop/sdl_desktop_shell.cpp) ;;
    *) echo "${file#"$src"/} includes SDL"; wrong=1 ;;
  esac
done < <(grep -rnE '^#include <SDL' "$src" || true)

exit $wrong
