#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class BOBase;
class BOSistema;
class ComboBox;
class Erro;
class Formulario;
class QWidget;
class cihGerenciamentoFormulario;

// The back office's form-editing routines (their error sources say
// "EdicaoDeFormularios"). They work on any screen by its controls' names,
// kinds, tags and tab indexes, and on any business object through its
// record's properties by name; a screen's state object is reached through
// the screen's contract (EditingScreen.h), and a screen without one is
// served as the routines say of a missing state.
//
// A control binds to the record's property of its name, letter case aside.
// Values reach a control through its ordinary setters, so the screen's own
// Change and Click reactions run. Numbers and dates are read and shown the
// pt-BR way; money shows with "###,###,###,##0.00######", and a number box
// the screen gave a format of its own in that format, the record taking
// the number as the box shows it. A typed number or date the record
// cannot take refuses the copy by the field's caption.
namespace FacadeForm {

// ---- Binding a screen to its record ----

// The screen into the record: the user company's code first, each control
// in the screen's order, the screen's name last.
void TransferirFormParaBO(Formulario& tela, BOBase& bo, bool Ic_Silencioso = false, const QString& controle = {});
void TransferirFormParaBO(Formulario& tela, BOSistema& bo, bool Ic_Silencioso = false, const QString& controle = {});
// The record into the screen; the control named `controle` is left alone.
void TransferirBOParaForm(Formulario& tela, BOBase& bo, bool Ic_Silencioso = false, const QString& controle = {});
void TransferirBOParaForm(Formulario& tela, BOSistema& bo, bool Ic_Silencioso = false, const QString& controle = {});
// Empties the data controls but pinned fields, "Relacionamento" controls
// without tab stop and "NL" lists; never raises.
void LimparFormulario(Formulario& tela);
// Selects the entry of that item data unless it is selected already.
void SelecionarComboPorItemData(ComboBox& combo, int16_t valor);
// The error refusing what the user typed into a field, by its caption:
// "O valor de <caption> <motivo>.", from the field and the routine.
Erro RecusaDoCampo(const QWidget& campo, int32_t numero, const char* motivo, const QString& rotina);

// ---- Record search and conclusion ----

// Reads the record of the key typed on the screen and shows it; a missing
// record as the state asks (silent, kept while inserting, or reported with
// the screen back to idle). True when the record was found.
bool BuscarDadosPersistidos(Formulario& tela, BOBase& bo, bool Ic_Silencioso = false, const QString& controle = {});
bool BuscarDadosPersistidos(Formulario& tela, BOSistema& bo, bool Ic_Silencioso = false,
                            const QString& controle = {});
// Carries out the operation of the state object's state through the
// business object, then shows the record as stored. An alteration writes
// the controls the screen does not only show over the record as its query
// reads it in the conclusion's transaction, so every other property stays
// as stored. The control named `controle` is neither saved nor shown.
void ConcluirForm(Formulario& tela, BOBase& bo, cihGerenciamentoFormulario& estado, bool Ic_Conclusao = true,
                  bool Ic_Silencioso = false, const QString& controle = {});
void ConcluirForm(Formulario& tela, BOSistema& bo, cihGerenciamentoFormulario& estado, bool Ic_Conclusao = true,
                  bool Ic_Silencioso = false, const QString& controle = {});
// The stopping point of the test build just before the business object's
// write of a conclusion.
constexpr const char* PontoDaGravacao = "FacadeForm.ConcluirForm.gravacao";

// ---- Edit state, toolbar and caption ----

void GerenciarToolbarPrincipal(Formulario& tela);
void GerenciarMudancaDeAndamento(Formulario& tela);
void MudarCaptionFormulario(Formulario& tela);
void GerenciarPrimaryKey(Formulario& tela);
void GerenciarPrimaryKeyDuranteEdicao(Formulario& tela);
void FecharFormulario(Formulario& tela);

// ---- Keystrokes, focus and pinned fields ----

// The character code to deliver (0 swallows the key).
int16_t GerenciaAsTeclasPressionadas(Formulario& tela, int16_t KeyAscii, bool Ic_Maiusculas = true);
// direcao 1 forward, 2 backward.
void PosicionarFoco(Formulario& tela, const QString& controle, int16_t tabIndex, int16_t direcao);
void RealcaFoco(Formulario& tela);
// The screen's active control is the pin box just clicked.
void TravarDestravarCampo(Formulario& tela);
void DefinirTabStopNosFixa(Formulario& tela, bool tabStop);
bool ExisteCampoFixa(Formulario& tela, const QString& controle);
void ConfigurarFiguraDeFundo(Formulario& tela, BOSistema& sistema);

}  // namespace FacadeForm
