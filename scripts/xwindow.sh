# Sourced by the screenshot scripts inside their virtual display.
# window TITLE [WHAT]: the id of the first window whose title starts with TITLE, waiting up to
# fifteen seconds; fails with "WHAT did not appear" (WHAT: "the TITLE window" unless given).
window() {
  local w=""
  for _ in $(seq 1 150); do
    w=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1" | awk '{print $1}' | head -n1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  echo "${2:-the $1 window} did not appear" >&2
  return 1
}
