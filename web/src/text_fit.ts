// Text widths for the labels that must keep inside their load-case boxes
// and for the exponents of the formula captions, measured with the page's
// font.

import type { Control, TabView } from "./tab";

export const FONT_FAMILY =
  '"Tahoma", "IPAPGothic", "IPAexGothic", "IPAGothic", "Noto Sans CJK JP", "Yu Gothic UI", "Meiryo", "Hiragino Sans", sans-serif';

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
