# What the scripts of tools/ share (sourced, not run): the answer to --help, the refusal of an
# option a script does not know, and the number of jobs.
#
# KESRA_JOBS is the one setting for the number of jobs: the builds of setup.sh, test.sh,
# sanitize.sh and fuzz.sh, CTest's tests at a time in test.sh and the atlas's host runs
# (atlas.sh, and with it the suite's host_screen_fixtures). Default: every core (nproc).

# Prints the comment block at the head of the script $1 (after the "#!" line), without the
# comment marks: the script's usage.
kesra_usage() {
  sed -n '2,/^[^#]/{/^#/{s/^# \{0,1\}//;p}}' "$1"
}

# Ends the script named $1 with status 2 and a line naming the option $2 it does not know.
kesra_refuse() {
  echo "$1: unknown option or argument '$2' (see tools/$1.sh --help); nothing was changed" >&2
  exit 2
}

# For a script that takes no arguments, tools/$1.sh: prints its usage and ends it at --help,
# refuses anything else.
kesra_no_arguments() {
  local name=$1
  shift
  for arg in "$@"; do
    case $arg in
      --help | -h) kesra_usage "tools/$name.sh"; exit 0 ;;
      *) kesra_refuse "$name" "$arg" ;;
    esac
  done
}

# Sets `jobs` to KESRA_JOBS, or to the number of cores; ends the script named $1 with status 2
# when KESRA_JOBS is not a whole number from 1.
kesra_jobs() {
  jobs=${KESRA_JOBS:-$(nproc)}
  if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "$1: KESRA_JOBS must be a whole number of jobs from 1, not '$jobs'" >&2
    exit 2
  fi
}
