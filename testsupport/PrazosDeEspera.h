#pragma once

// How long a test waits for each kind of event from another process. The
// programs run instrumented, many tests side by side: a loaded machine makes
// every wait longer, never a test fail sooner, so each bound is minutes.
// A wait ends as soon as its event comes; the bound is only what a test
// spends on an event that never comes, before it fails naming it.
namespace teste::prazo {

// A program's window or control shown, a start, a day's run or a tick.
inline constexpr int Janela = 180000;
// The control channel's or a simulator's answer to one request.
inline constexpr int RespostaDoCanal = 120000;
// A file or a folder written by another process.
inline constexpr int Arquivo = 180000;
// A row written, or a value stored, by another process.
inline constexpr int Linha = 180000;
// A process's end after it was asked to end.
inline constexpr int FimDoProcesso = 180000;
// A port another process's socket holds, free again within a minute of its close.
inline constexpr int Porta = 180000;
// A change that may not come at all (a key at a list's end, the focus
// already where a page puts it): its absence is the answer, so the bound
// is all such a wait ever costs.
inline constexpr int MudancaQuePodeNaoVir = 15000;

}  // namespace teste::prazo
