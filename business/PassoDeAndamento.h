#pragma once

class Andamento;
class QString;

// The steps the spreadsheet and transfer tools show on a progress window:
// the bar and a "###.0%" percentage, then a repaint and the pending events.
namespace PassoDeAndamento {

// While `valor` is below the bar's Max (or at it, with ateOMaximo), the bar
// takes it and the percentage 100 * valor / Max; then Refresh and the user
// interface's pending events.
void mostrar(Andamento& ObAndamento, int valor, bool ateOMaximo);

// The caption and "Linha <linha> de <Max>" (numbers as "###,###,##0"), then
// mostrar().
void mostrarLinha(Andamento& ObAndamento, const QString& Caption, int linha, bool ateOMaximo);

}  // namespace PassoDeAndamento
