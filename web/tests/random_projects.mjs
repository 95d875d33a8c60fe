// Random project files for the page's tests: each starts from the example
// of its kind and changes its lines at random, in the ways a file met in
// practice differs (other numbers, other number forms, the other setting,
// unticked cases, LF line ends) and now and then in ways Open refuses (a
// line that is no number, a missing line, a setting out of range). Seeded,
// so that a failure can be made again.
import { readFileSync } from "node:fs";
import { join } from "node:path";

export const EXAMPLES = ["portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"];
const RADIO_LINES = [2, 2, 1, 1, 2];

export function rng(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function numberText(r, v) {
  const u = r();
  if (u < 0.05) return "0";
  let x = v === 0 ? (r() * 20 - 5) : v * (0.2 + r() * 2.8);
  if (r() < 0.1) x = -x;
  if (u < 0.1) return x.toExponential(Math.floor(r() * 4)).toUpperCase();
  if (u < 0.13) return " " + x.toFixed(2);
  if (u < 0.16) return x.toPrecision(17);
  const digits = Math.floor(r() * 5);
  return String(Number(x.toFixed(digits)));
}

// {name, bytes} for file i of a run.
export function randomProject(examplesDir, seed, i) {
  const r = rng(seed * 7919 + i);
  const kind = i % 5;
  const text = readFileSync(join(examplesDir, EXAMPLES[kind]), "latin1");
  const lines = text.split("\r\n");
  if (lines[lines.length - 1] === "") lines.pop();
  const radios = RADIO_LINES[kind];
  for (let l = 0; l < radios; ++l) {
    const u = r();
    lines[l] = u < 0.9 ? String(Math.floor(r() * 2)) : u < 0.95 ? "-1" : "2";
  }
  for (let l = radios; l < radios + 6; ++l) lines[l] = r() < 0.75 ? "True" : "False";
  for (let l = radios + 6; l < lines.length; ++l) {
    if (r() < 0.4) continue;
    lines[l] = numberText(r, Number(lines[l]) || 0);
  }
  // One in twelve files is damaged.
  if (r() < 1 / 12) {
    const l = Math.floor(r() * lines.length);
    const u = r();
    if (u < 0.4) lines[l] = "abc";
    else if (u < 0.7) lines.splice(l);
    else lines[l] = "1,5";
  }
  const eol = r() < 0.2 ? "\n" : "\r\n";
  const name = `random${String(i).padStart(3, "0")}.${EXAMPLES[kind].split(".")[1]}`;
  return { name, bytes: Buffer.from(lines.join(eol) + eol, "latin1") };
}
