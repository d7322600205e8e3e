# bash completion for mertsalin-prices                     -*- shell-script -*-
#
# The option names, the words of --law, --currency and --format, the guilds'
# and bags' names, the column names and the pendant names come from the program
# itself (its --help and --list), so the completion follows every change of
# either, and of the rules file the line names.

# The rules file that the line names before the word being completed, as
# --rules FILE, --rules=FILE or, as bash splits that, --rules = FILE; nothing
# when it names none that can be read.
_mertsalin_prices_rules_file() {
  local i word file=
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]-}
    if [[ $word == --rules=?* ]]; then
      file=${word#--rules=}
    elif [[ $word == --rules ]] && ((i + 1 < COMP_CWORD)); then
      file=${COMP_WORDS[i + 1]-}
      if [[ $file == "=" ]]; then
        file=
        ((i + 2 < COMP_CWORD)) && file=${COMP_WORDS[i + 2]-}
      fi
    fi
  done
  # As typed: a leading ~/, quotes around it, escaped characters.
  [[ $file == \~/* ]] && file=${HOME-}/${file#\~/}
  [[ $file == [\'\"]* ]] && file=${file:1} && file=${file%[\'\"]}
  file=${file//\\/}
  [[ -n $file && -r $file && ! -d $file ]] && printf '%s' "$file"
}

# The program on the command line, or the installed one, with the rules file
# of the line: its pendants are the ones the line is about. A file that the
# program refuses prints nothing, and the built-in rules answer instead. It
# runs in the C locale, whose --help is the English one this reads, whatever
# language the shell speaks.
_mertsalin_prices_run() {
  local program=${COMP_WORDS[0]-} rules
  [[ $program == */* && -x $program ]] || program=mertsalin-prices
  rules=$(_mertsalin_prices_rules_file)
  [[ -n $rules ]] && LC_ALL=C "$program" --rules "$rules" "$@" 2>/dev/null && return 0
  LC_ALL=C "$program" "$@" 2>/dev/null
}

# The names that an option's entry of --help lists on its line "names: A, B",
# one a line.
_mertsalin_prices_names() {
  _mertsalin_prices_run --help | sed -n "/^  $1 /,/^  -/s/^ *names: //p" | sed 's/, /\n/g'
}

# The column names, from the labels of "Output columns:" in --help
# ("  min_crys, max_crys  the price band...", or alone on its line when it is
# long), one a line.
_mertsalin_prices_columns() {
  _mertsalin_prices_run --help |
    sed -n '/^Output columns:$/,$s/^  \([a-z_]\{1,\}\(, [a-z_]\{1,\}\)*\)\(  .*\)\{0,1\}$/\1/p' |
    sed 's/, /\n/g'
}

# The words an option takes, from its line of --help ("  --law on|off|да|нет|1|0"),
# one a line, without the numbers.
_mertsalin_prices_words() {
  _mertsalin_prices_run --help | sed -n "s/^ *$1 \([^ ]*\).*/\1/p" | tr '|' '\n' |
    grep -v '^[0-9]*$'
}

# Fills COMPREPLY with the words of the list $1 (one a line) that begin with
# $cur; with none, those that begin with it in another case (кри -> Кристахап).
_mertsalin_prices_offer() {
  local word lower=${cur,,}
  local -a exact=() other=()
  while IFS= read -r word; do
    [[ -n $word ]] || continue
    if [[ $word == "$cur"* ]]; then
      exact+=("$word")
    elif [[ ${word,,} == "$lower"* ]]; then
      other+=("$word")
    fi
  done <<<"$1"
  ((${#exact[@]})) || exact=("${other[@]}")
  # A name with a space needs quoting: inside an opened quote as it is,
  # otherwise with the space escaped.
  for word in "${exact[@]}"; do
    if [[ -n $quote ]]; then
      COMPREPLY+=("$word")
    else
      COMPREPLY+=("$(printf '%q' "$word")")
    fi
  done
}

_mertsalin_prices() {
  COMPREPLY=()
  local cur=${COMP_WORDS[COMP_CWORD]-} prev=
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]-}
  # --option=value arrives as three words: --option, "=" and the value.
  if [[ $cur == "=" ]]; then
    cur=
  elif [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
    prev=${COMP_WORDS[COMP_CWORD - 2]-}
  fi
  # What was typed, unquoted: an opening quote is kept apart, escapes dropped.
  local quote=
  if [[ $cur == [\'\"]* ]]; then
    quote=${cur:0:1}
    cur=${cur:1}
  fi
  cur=${cur//\\/}

  local words
  case $prev in
    --pendant)
      words=$(_mertsalin_prices_run --list --format csv | cut -d, -f2 | tail -n +2)
      words+=$'\nall'
      ;;
    --level | --resales | --char-level) words=all ;;
    --guild | --bag)
      words=$(_mertsalin_prices_names "$prev")
      words+=$'\nall'
      ;;
    --columns)
      # A comma list: the names so far stay, the last one is completed.
      local done=
      [[ $cur == *,* ]] && done=${cur%,*}, && cur=${cur##*,}
      local name
      while IFS= read -r name; do
        [[ -n $name ]] && COMPREPLY+=("$done$name")
      done < <(compgen -W "$(_mertsalin_prices_columns)" -- "$cur")
      return 0
      ;;
    --law | --currency)
      words=$(_mertsalin_prices_words "$prev")
      words+=$'\nall'
      ;;
    --format) words=$(_mertsalin_prices_words --format) ;;
    --rate | --price | --income) return 0 ;;  # a number of the user's own
    --rules)
      # A file name: bash quotes what is offered and goes on into a folder.
      compopt -o filenames 2>/dev/null
      local name
      while IFS= read -r name; do
        COMPREPLY+=("$name")
      done < <(compgen -f -- "$cur")
      return 0
      ;;
    *)
      # The option lines of --help: indented, a short form perhaps, the name.
      words=$(_mertsalin_prices_run --help |
        sed -n 's/^ \{1,\}\(-[a-z], \)\{0,1\}\(--[a-z-]*\).*/\2/p')
      ;;
  esac
  _mertsalin_prices_offer "$words"
  return 0
}

complete -F _mertsalin_prices mertsalin-prices
