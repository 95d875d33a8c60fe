// Builds the page: bundles src/main.ts with esbuild and inlines the bundle
// and the single-file module (the WebAssembly embedded) into one HTML file
// that works from file:// without a network.
//   node build.mjs [--module PATH] [--out PATH]
// Defaults: the module ../build-web/src/web/honegumi_web.js and the page
// ../build-web/site/honegumi.html (or $HONEGUMI_WEB_MODULE, $HONEGUMI_WEB_OUT).
import { build } from "esbuild";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { constants, gzipSync } from "node:zlib";

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const opt = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const modulePath = resolve(opt("--module", process.env.HONEGUMI_WEB_MODULE ?? resolve(here, "../build-web/src/web/honegumi_web.js")));
const outPath = resolve(opt("--out", process.env.HONEGUMI_WEB_OUT ?? resolve(here, "../build-web/site/honegumi.html")));

// The form font's advances (the table the module's form metrics are built
// from), for the page to place the labels' blank runs as the window does.
const fontTable = readFileSync(resolve(here, "../src/ui/forms/form_font_table.inc"), "utf8");
const widths = {};
for (const m of fontTable.matchAll(/\{0x([0-9A-Fa-f]+),\s*(\d+)\}/g)) widths[parseInt(m[1], 16)] = Number(m[2]);

// esbuild drops the types without reading them: the compiler checks them
// first, and a type error stops the build.
execFileSync(resolve(here, "node_modules/.bin/tsc"), ["-p", here], { stdio: "inherit" });

const bundle = await build({
  define: { FORM_FONT_WIDTHS: JSON.stringify(widths) },
  entryPoints: [resolve(here, "src/main.ts")],
  bundle: true,
  format: "iife",
  target: "es2020",
  minify: true,
  write: false,
  charset: "utf8",
  legalComments: "none",
});
const page = bundle.outputFiles[0].text;
let module = readFileSync(modulePath, "utf8");

// The module carries its WebAssembly as a base64 data address. Compressed
// (gzip, then base64) it takes about a third of the room; the page inflates
// it with the browser's DecompressionStream and hands it to the module as
// its wasmBinary, before which the module looks at no address.
let wasm = "";
let forms = "";
if (!args.includes("--no-compress")) {
  // The tabs' forms are the same for every visit: read from the module once
  // here and carried packed the same way, so that the page need not make
  // them (some 50 ms) before it can show the tabs.
  const { createRequire } = await import("node:module");
  const made = await createRequire(import.meta.url)(modulePath)();
  const json = made.ccall("hq_forms", "string", [], []);
  JSON.parse(json);
  forms = `globalThis.honegumiFormsGzip=${JSON.stringify(gzipSync(Buffer.from(json, "utf8"), { level: constants.Z_BEST_COMPRESSION }).toString("base64"))};`;
  const dataUri = /(wasmBinaryFile\s*=\s*")data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/;
  const m = dataUri.exec(module);
  if (m) {
    const gz = gzipSync(Buffer.from(m[2], "base64"), { level: constants.Z_BEST_COMPRESSION });
    module = module.replace(dataUri, (_all, head) => head + 'data:application/octet-stream;base64,"');
    wasm = `globalThis.honegumiWasmGzip=${JSON.stringify(gz.toString("base64"))};`;
  }
}

// A script's text ends at the first "</script": keep it from appearing.
const inline = (js) => "<script>" + js.replace(/<\/(script)/gi, "<\\/$1") + "</script>";
const template = readFileSync(resolve(here, "index.html"), "utf8");
const html = template
  .replace("<!--MODULE-->", () => inline(wasm + forms + module))
  .replace("<!--PAGE-->", () => inline(page));
mkdirSync(dirname(outPath), { recursive: true });
writeFileSync(outPath, html);
console.log(`${outPath}: ${html.length} bytes (page script ${page.length}, module script ${module.length}, WebAssembly packed ${wasm.length}, forms packed ${forms.length})`);
