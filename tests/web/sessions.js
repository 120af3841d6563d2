// The scripted sessions the page must run exactly as the native program
// does (the headless tests' and the fuzz corpus's sessions, one or more per
// feature). `keys` are typed into the page; `nativeKeys`, where given, are
// the headless bytes of the same session (the letters for the arrows).
"use strict";

const sessions = [
  { name: "the menu, an upper-case E ignored", keys: "E" },
  { name: "a file brought in, loaded and shown", keys: "la\rs" },
  { name: "the second of three puzzles", keys: "lb\r2\rs" },
  { name: "the step-through with every technique on", keys: "lb\r2\rsa          " },
  { name: "the rating", keys: "la\rr" },
  { name: "generating an easy puzzle", keys: "g1" },
  { name: "generating a hard puzzle with full symmetry", keys: "g31" },
  { name: "the editor", keys: "la\rd1iy2jk3m" },
  { name: "the editor's cursor by the arrow keys", keys: "d{ArrowDown}{ArrowDown}{ArrowRight}5{ArrowUp}{PageUp}7",
    nativeKeys: "dmmk5i7" },
  { name: "create from the loaded puzzle's pattern", keys: "la\rcs" },
  { name: "create from a drawn pattern that has too few cells", keys: "c01kk1mm1s" },
  { name: "the variants file", keys: "la\rv" },
  { name: "the redundant clues", keys: "la\rx1" },
  { name: "save and print", keys: "la\rfmine\rpmine\rfmine\r" },
  { name: "names the program refuses", keys: "f\r.\r..\rabcdefgij\rok\r" },
  { name: "a missing file", keys: "lyy\r" },
  { name: "a file not in the right format", keys: "lc\r" },
  { name: "a file of three offered again", keys: "lb\r3\rl\rc\r\x1bl1\r" },
  { name: "ended by e", keys: "lb\r2\re" },
];

module.exports = { sessions };
