#pragma once

#include "Erro.h"

#include <QString>

class ComboBox;

// The run-time conditions the framework tells apart, numbered as the
// runtime's errors (ErroNumero), so handlers and the error log read them alike.
namespace ErroEdicao {
constexpr int32_t FocoRecusado = 5;              // a control that cannot take the focus
constexpr int32_t TipoIncompativel = 13;         // a value its property's type refuses
constexpr int32_t ObjetoNaoDefinido = 91;        // a screen without a state object
constexpr int32_t TelaDescarregada = 364;        // a screen that refused to load
constexpr int32_t ValorRecusado = 380;           // a value the control refuses
constexpr int32_t SemSelecao = 381;              // a list without selection
constexpr int32_t SomenteLeitura = 383;          // a read-only property
constexpr int32_t MembroInexistente = 438;       // a member or property the object lacks
constexpr int32_t SemEscrita = 451;              // a property that cannot be written

// The condition as an error with the run time's text.
Erro erro(int32_t numero, const QString& fonte = {});
[[noreturn]] void lancar(int32_t numero, const QString& fonte = {});
// The item data of the list's chosen entry; a list with none chosen (an
// empty one among them) fails with SemSelecao, the list's name as source
// unless another is given.
int itemDataEscolhido(const ComboBox& lista);
int itemDataEscolhido(const ComboBox& lista, const QString& fonte);

// The framework's one guard over a routine's failure, in the form the
// routine passes errors on (the routine's name goes after
// ", EdicaoDeFormularios."):
//   Descricao   the description as source; as description the description,
//               "(", the former source, ", EdicaoDeFormularios.", the routine, ")";
//   Faixa       the numbers 0x80000000 to 0x8004032C with the description as
//               both source and description, any other unchanged;
//   Inalterado  unchanged.
enum class Forma { Descricao, Faixa, Inalterado };
[[noreturn]] void relancar(const Erro& erro, Forma forma, const char* rotina);

// What the database's integrity failure tells the user of a conclusion in
// that edit state (an insert's key taken, a deletion another row forbids).
QString descricaoDeIntegridade(int32_t andamento);

// The source of a routine that reports its own failures: the error's
// source + ", EdicaoDeFormularios." + the routine.
QString fonteDaRotina(const Erro& erro, const char* rotina);
// A screen's Concluir passing an error on: a number of the range above with
// its description as source (or its source unchanged), any other with
// " -> <tela>.Concluir, " added to its source.
enum class NaFaixa { DescricaoComoFonte, FonteInalterada };
[[noreturn]] void relancarDoConcluir(const Erro& erro, const char* tela,
                                     NaFaixa faixa = NaFaixa::DescricaoComoFonte);
// The same for another public member of a screen.
[[noreturn]] void relancarDoMembro(const Erro& erro, const char* tela, const char* membro);
}  // namespace ErroEdicao
