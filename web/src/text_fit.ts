// Text widths for the labels that must keep inside their load-case boxes
// and for the exponents of the formula captions, measured with the page's
// font.

import type { Control, TabView } from "./tab";

export const FONT_FAMILY =
  '"Tahoma", "IPAPGothic", "IPAexGothic", "IPAGothic", "Noto Sans CJK JP", "Yu Gothic UI", "Meiryo", "Hiragino Sans", sans-serif';

// The window's form font, Tahoma at an 11-pixel em: its advances in font
// units of 2048 to the em, by code point (the build puts in the table the
// module's form metrics are made from). The window places its panels for these
// widths.
declare const FORM_FONT_WIDTHS: Record<string, number>;
const FORM_UNITS_PER_EM = 2048;

// The width of a text in the form font; a character outside the table counts
// one em, as the Japanese faces draw their full-width characters.
export function formAdvance(text: string, px: number): number {
  let units = 0;
  for (const ch of text) units += FORM_FONT_WIDTHS[ch.codePointAt(0)!] ?? FORM_UNITS_PER_EM;
  return (units * px) / FORM_UNITS_PER_EM;
}

// A label's text drawn as the window draws it: each run of two or more
// blanks is as wide as in the form font, so that what follows it (the unit
// after a panel) stands where it stands in the window whatever the font
// here; a piece that this font draws wider than the form font is narrowed to
// its room. Returns the width the label takes.
export function renderLabel(el: HTMLElement, text: string, px: number): number {
  el.textContent = "";
  if (!/ {2}/.test(text)) {
    el.textContent = text;
    return measureText(text, px);
  }
  let at = 0;
  let end = 0;
  for (const piece of text.split(/( {2,})/)) {
    if (!piece) continue;
    const span = document.createElement("span");
    span.className = "piece";
    span.textContent = piece;
    span.style.left = at + "px";
    const room = formAdvance(piece, px);
    if (piece.trim()) {
      const w = measureText(piece, px);
      const factor = w > room + 0.5 ? Math.max(MIN_SQUEEZE, room / w) : 1;
      if (factor < 1) span.style.transform = `scaleX(${factor})`;
      end = Math.max(end, at + w * factor);
    }
    el.appendChild(span);
    at += room;
  }
  return Math.max(end, at);
}

let ctx: CanvasRenderingContext2D | null = null;
const cache = new Map<string, number>();

export function measureText(text: string, px: number): number {
  const key = px + "|" + text;
  const hit = cache.get(key);
  if (hit !== undefined) return hit;
  if (!ctx) ctx = document.createElement("canvas").getContext("2d");
  if (!ctx) return text.length * px * 0.5;
  ctx.font = `${px}px ${FONT_FAMILY}`;
  const w = ctx.measureText(text).width;
  cache.set(key, w);
  return w;
}

// The narrowest a label is drawn: beyond it a text would read as cramped.
const MIN_SQUEEZE = 0.8;
// Between two labels of a row: a blank's width, so that they read apart.
const LABEL_GAP = 4;

const labelHeight = (c: Control) => c.fontPx + 2;

// Every visible label that starts inside a load-case box is drawn narrowed
// (never moved or cut) where the font draws it wider than its room: clear of
// the box's right border and a gap clear of the next label to its right.
export function fitLabels(tab: TabView): void {
  const boxes: Array<{ x: number; y: number; w: number; h: number }> = [];
  const labels: Array<{ c: Control; x: number; y: number }> = [];
  for (const c of tab.controls.values()) {
    if (c.row.kind === "Box") {
      const p = tab.absolute(c);
      boxes.push({ x: p.x, y: p.y, w: c.row.w, h: c.row.h });
    } else if (c.row.kind === "Label" && c.visible && c.text.textContent) {
      const p = tab.absolute(c);
      labels.push({ c, x: p.x, y: p.y });
    }
  }
  for (const l of labels) {
    let limit = -1;
    for (const b of boxes) {
      const px = l.x + 1;
      const py = l.y + 1;
      if (px >= b.x && px <= b.x + b.w - 1 && py >= b.y && py <= b.y + b.h - 1) limit = b.x + b.w - 2;
    }
    let factor = 1;
    if (limit >= 0) {
      const natural = tab.textWidth(l.c);
      const top = l.y;
      const bottom = l.y + labelHeight(l.c) - 1;
      for (const o of labels) {
        if (o === l) continue;
        const sameRow = o.y < bottom && o.y + labelHeight(o.c) > top;
        if (sameRow && o.x > l.x && o.x - LABEL_GAP < limit) limit = o.x - LABEL_GAP;
      }
      const room = limit - l.x;
      if (natural > room && natural > 0) factor = Math.min(1, Math.max(MIN_SQUEEZE, room / natural));
    }
    if (factor !== l.c.squeeze) {
      l.c.squeeze = factor;
      l.c.el.style.transform = factor < 1 ? `scaleX(${factor})` : "";
    }
  }
}

// The exponents of a centred formula caption ("α=h  (k+3)+f(3h+f)=" with a
// small "2"): each sits right after its base, at the start of a run of two
// or more blanks.
export function placeExponents(tab: TabView): void {
  for (const cap of tab.controls.values()) {
    if (cap.row.kind !== "CaptionPanel") continue;
    const exps = [...tab.controls.values()]
      .filter((c) => c.parent === cap && c.row.kind === "Label" && /^[0-9]+$/.test(c.text.textContent ?? ""))
      .sort((a, b) => a.x - b.x);
    if (!exps.length) continue;
    const text = cap.text.textContent ?? "";
    const left = (cap.row.w - measureText(text, cap.fontPx)) / 2;
    let next = 0;
    for (let i = 0; i + 1 < text.length && next < exps.length; ++i) {
      if (text[i] !== " " || text[i + 1] !== " ") continue;
      const e = exps[next++];
      e.x = Math.trunc(left + measureText(text.slice(0, i), cap.fontPx));
      e.el.style.left = e.x + "px";
      while (i < text.length && text[i] === " ") ++i;
    }
  }
}
