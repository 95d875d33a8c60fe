// The browser module's size and speed under node (a benchmark, not a test:
// it reports figures and fails nothing):
//   size         the module's one JavaScript file (WebAssembly embedded as
//                base64), its WebAssembly alone, and that gzipped (what the
//                page carries)
//   start        instantiating the module, and hq_forms (the five tabs with
//                their sketches and names), medians
//   hq_calculate the gable's example, median of 500 after 50 to warm up
//   node bench/web_module.mjs [MODULE.js] [--runs N]
import { readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const runsAt = args.indexOf('--runs');
const runs = runsAt >= 0 ? Number(args[runsAt + 1]) : 9;
const modulePath = resolve(args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--runs') ??
  join(here, '../build-web/src/web/honegumi_web.js'));
const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const text = readFileSync(modulePath, 'utf8');
const data = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(text);
const wasm = data ? Buffer.from(data[1], 'base64') : Buffer.alloc(0);
console.log(`module: ${statSync(modulePath).size} bytes; WebAssembly ${wasm.length} bytes, gzipped ${gzipSync(wasm, { level: 9 }).length} bytes`);

const require = createRequire(import.meta.url);
const createHonegumi = require(modulePath);
const starts = [], forms = [];
let m = null;
for (let r = 0; r < runs; ++r) {
  const t0 = performance.now();
  m = await createHonegumi();
  const t1 = performance.now();
  m.ccall('hq_forms', 'string', [], []);
  starts.push(t1 - t0);
  forms.push(performance.now() - t1);
}
const call = (n, ...a) => m.ccall(n, 'string', a.map(() => 'string'), a);
const file = readFileSync(join(here, '../examples/gable.yrm')).toString('base64');
const o = JSON.parse(call('hq_open', 'gable.yrm', file));
const input = JSON.stringify({ kind: o.kind, fields: o.fields, setting: o.setting, ticked: o.ticked });
for (let i = 0; i < 50; ++i) call('hq_calculate', input);
const times = [];
for (let i = 0; i < 500; ++i) {
  const t = performance.now();
  call('hq_calculate', input);
  times.push(performance.now() - t);
}
console.log(`start: instantiate ${median(starts).toFixed(1)} ms, hq_forms ${median(forms).toFixed(1)} ms (medians of ${runs})`);
console.log(`hq_calculate (gable example): ${(median(times) * 1000).toFixed(1)} µs (median of 500); exact: ${call('hq_exact')}`);
