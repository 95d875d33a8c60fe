// Project files and their companions through the browser: read from the
// file picker as bytes (never re-encoded: base64 to the module and back),
// written as downloads under the name the desktop would give them.

export function bytesToBase64(bytes: Uint8Array): string {
  let s = "";
  const step = 0x8000;
  for (let i = 0; i < bytes.length; i += step) s += String.fromCharCode(...bytes.subarray(i, i + step));
  return btoa(s);
}

export function base64ToBytes(b64: string): Uint8Array {
  const s = atob(b64);
  const out = new Uint8Array(s.length);
  for (let i = 0; i < s.length; ++i) out[i] = s.charCodeAt(i);
  return out;
}

export interface PickedFile {
  name: string;
  base64: string;
}

export async function readPicked(files: FileList | File[]): Promise<PickedFile[]> {
  const out: PickedFile[] = [];
  for (const f of Array.from(files)) out.push({ name: f.name, base64: bytesToBase64(new Uint8Array(await f.arrayBuffer())) });
  return out;
}

// A companion file of a project: "frame.mrm.combo" or "frame.mrm.design".
export function companionOf(name: string): "combo" | "design" | null {
  const n = name.toLowerCase();
  if (n.endsWith(".combo")) return "combo";
  if (n.endsWith(".design")) return "design";
  return null;
}

// The last part of a path.
export function baseName(name: string): string {
  return name.replace(/^.*[\\/]/, "");
}

export function download(name: string, base64: string): void {
  const bytes = base64ToBytes(base64);
  const blob = new Blob([bytes as BlobPart], { type: "application/octet-stream" });
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = baseName(name);
  a.style.display = "none";
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}
