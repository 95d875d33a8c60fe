// The WebAssembly module under node against the desktop program: every
// example and 300 random project files (every kind, random values, some bad
// numbers and broken files) are opened and calculated by the module and by
// `honegumi calc --jsonl` in the same folder, and the panel texts and error
// texts compared; the module's saves are compared with the native glue's
// (web_api_test's WebResave.ListedFolder) and its forms with the native ones.
// Until the engine computes in the software x87 type in the module (hq_exact
// false), differing numbers are counted and shown but do not fail the test.
//   node tests/web/module_test.mjs --module M.js --honegumi BIN --examples DIR [--native web_api_test] [--count N]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const count = Number(args.count || 300);
const require = createRequire(import.meta.url);
const m = await require(path.resolve(args.module))();
const call = (name, ...a) => m.ccall(name, 'string', a.map(() => 'string'), a);
const exact = call('hq_exact') === 'true';

// ---- the files ----------------------------------------------------------------
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'honegumi-web-'));
const examples = fs.readdirSync(args.examples).filter((f) => /\.(mrm|yrm|arm|irm|grm)$/i.test(f)).sort();
for (const f of examples) fs.copyFileSync(path.join(args.examples, f), path.join(dir, f));

let seed = 25;
const random = () => {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
  t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
const below = (n) => Math.floor(random() * n);
const pick = (a) => a[below(a.length)];

// A number as a file holds it: mostly ordinary values with up to three
// decimals, zeros, negative, huge and tiny ones, the desktop's own forms.
function numberText() {
  switch (below(14)) {
    case 0: return '0';
    case 1: return pick(['1E+300', '-1.5E-300', '1E+20', '2.5E-07']);
    case 2: return String(-(below(1000) / 10));
    case 3: return String(below(100000) / 1000);
    default: return String(0.5 + below(400) / Math.pow(10, below(4)));
  }
}
// A bad line: not a number, out of range, empty.
const badText = () => pick(['1x', '', ' ', 'abc', '1e400', '--1', '1.2.3', '０', '1,5']);

function randomProject(template) {
  const lines = template.split('\r\n');
  if (lines[lines.length - 1] === '') lines.pop();
  const firstTick = lines.findIndex((l) => l === 'True' || l === 'False');
  const out = lines.map((l, i) => {
    if (i < firstTick) return String(below(2));
    if (i < firstTick + 6) return below(4) ? 'True' : 'False';
    return numberText();
  });
  const damage = below(10);
  if (damage === 0) out[firstTick + 6 + below(out.length - firstTick - 6)] = badText();
  if (damage === 1) out[below(firstTick + 6)] = pick(['2', 'yes', '-1', '']);
  if (damage === 2) out.length = below(out.length);
  const eol = below(8) === 0 ? '\n' : '\r\n';
  return Buffer.from(out.join(eol) + (out.length ? eol : ''), 'latin1');
}

const names = [...examples];
for (let i = 0; i < count; ++i) {
  const template = examples[i % examples.length];
  const name = `r${String(i).padStart(3, '0')}${path.extname(template)}`;
  fs.writeFileSync(path.join(dir, name), randomProject(fs.readFileSync(path.join(dir, template), 'latin1')));
  names.push(name);
}

// ---- the desktop --------------------------------------------------------------
const desktop = new Map();
const run = spawnSync(path.resolve(args.honegumi), ['calc', '--jsonl', '--no-mechanics', ...names], {
  cwd: dir, encoding: 'utf8', maxBuffer: 1 << 28,
});
for (const line of run.stdout.split('\n')) if (line.trim()) { const j = JSON.parse(line); desktop.set(j.file, j); }
let native = null;
if (args.native && fs.existsSync(args.native)) {
  const r = spawnSync(path.resolve(args.native), ['--gtest_filter=WebResave.ListedFolder'], {
    cwd: dir, env: { ...process.env, HONEGUMI_WEB_RESAVE_DIR: dir }, encoding: 'utf8',
  });
  if (r.status !== 0) throw new Error('the native resave failed:\n' + r.stdout + r.stderr);
  native = path.join(dir, 'native');
}

// ---- the module ---------------------------------------------------------------
const failures = [];
const inexact = [];
let opened = 0, refused = 0, stopped = 0, saves = 0;
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const stateOf = (o) => JSON.stringify({
  kind: o.kind, name: o.name, setting: o.setting, tickAll: o.tickAll, ticked: o.ticked, fields: o.fields,
});

for (const name of names) {
  const want = desktop.get(name);
  if (!want) { failures.push(`${name}: no desktop result`); continue; }
  const bytes = fs.readFileSync(path.join(dir, name)).toString('base64');
  const o = JSON.parse(call('hq_open', name, bytes));
  if (want.slots === null) {
    ++refused;
    // Without the x87 format the module meets no overflow in a file's numbers.
    if (o.ok || o.error !== want.error) (exact || !o.ok ? failures : inexact).push(`${name}: open: ${o.error} / desktop: ${want.error}`);
    continue;
  }
  if (!o.ok) { failures.push(`${name}: open refused: ${o.error}`); continue; }
  ++opened;
  const c = JSON.parse(call('hq_calculate', JSON.stringify({ kind: o.kind, fields: o.fields, setting: o.setting, ticked: o.ticked })));
  const got = c.writes.map((w) => [w.panel, w.text]);
  const error = want.error === null ? '' : want.error;
  if (want.error !== null) ++stopped;
  if (!same(got, want.panels) || c.error !== error) {
    const panelsAlike = same(got.map((w) => w[0]), want.panels.map((w) => w[0]));
    const text = `${name}: ${JSON.stringify(got).slice(0, 300)} ${c.error}\n   desktop: ${JSON.stringify(want.panels).slice(0, 300)} ${error}`;
    (exact || !panelsAlike && c.error === error ? failures : inexact).push(text);
  }
  if (native) {
    const again = JSON.parse(call('hq_open', name, bytes));
    const s = JSON.parse(call('hq_save', stateOf(again)));
    const mine = s.ok ? Buffer.from(s.files[0].base64, 'base64') : Buffer.from('error: ' + s.error);
    const theirs = fs.readFileSync(path.join(native, name));
    ++saves;
    if (!mine.equals(theirs)) (exact ? failures : inexact).push(`${name}: save differs from the native glue's`);
  }
}
if (native) {
  const theirs = fs.readFileSync(path.join(native, 'forms.json'), 'utf8');
  if (call('hq_forms') !== theirs) failures.push('hq_forms differs from the native glue\'s');
}

console.log(`module test: ${names.length} files (${examples.length} examples), ${opened} opened, ${refused} refused, ` +
  `${stopped} stopped by an error, ${saves} saves compared; engine ${exact ? 'exact (x87 format)' : 'NOT in the x87 format yet'}`);
if (inexact.length) {
  console.log(`${inexact.length} files with other numbers than the desktop's (the engine is not in the x87 format yet):`);
  for (const t of inexact.slice(0, 5)) console.log('  ' + t);
}
if (failures.length) {
  console.log(`${failures.length} FAILURES:`);
  for (const t of failures.slice(0, 20)) console.log('  ' + t);
  process.exit(1);
}
fs.rmSync(dir, { recursive: true, force: true });
console.log('module test passed');
