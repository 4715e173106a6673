/*
 * Fills a combo box with codes from the database, choosing the loader by the combo's object name.
 * A table pairs each name with a function that creates the matching DAL object, gives it the
 * system object and lets it write through the ListaDeCodigos interface. CarregaComboBox looks up
 * the entry, opens the connection under a label, runs the function and closes the connection under
 * the same label. Failures are caught there and passed to the error log writer.
 */
#include "LoadCombo.h"

#include "ComboBox.h"
#include "DALBairro.h"
#include "DALBanco.h"
#include "DALCaixa.h"
#include "DALCFOP.h"
#include "DALCarCob.h"
#include "DALCidade.h"
#include "DALECF.h"
#include "DALEmpresaUsuaria.h"
#include "DALFuncao.h"
#include "DALGrupoCliente.h"
#include "DALGrupoProduto.h"
#include "DALHorarioTrabalho.h"
#include "DALLogradouro.h"
#include "DALPDV.h"
#include "DALTipoCaixa.h"
#include "DALTipoCartao.h"
#include "DALTipoContaAPagar.h"
#include "DALTipoContaAReceber.h"
#include "DALTipoDivergenciaCaixa.h"
#include "DALTipoLanCCBancaria.h"
#include "DALTipoLogradouro.h"
#include "DALTipoNF.h"
#include "DALTipoRecebimento.h"
#include "DALTituloEPatente.h"
#include "DALUF.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "GravadorDeLogDeErros.h"
#include "ListaDeCodigos.h"
#include "VOSistema.h"

#include <functional>

namespace {

// The kit's combo seen as the list the fillers write.
class ListaDoCombo : public ListaDeCodigos {
public:
    explicit ListaDoCombo(ComboBox& combo) : m_combo(combo) {}
    void Clear() override { m_combo.Clear(); }
    void AddItem(const QString& texto) override { m_combo.AddItem(texto); }
    int NewIndex() const override { return m_combo.NewIndex(); }
    void setItemData(int indice, int32_t codigo) override { m_combo.setItemData(indice, codigo); }

private:
    // Borrowed, not owned: the adapter lives only for one fill inside CarregaComboBox.
    ComboBox& m_combo;
};

using Preencher = std::function<void(VOSistema&, ListaDeCodigos&, const QString&, uint8_t)>;

// Makes a loader for a DAL class whose CarregarComboBox takes a condition. The DAL object is
// created anew on each call and gets the system object before it is asked to fill the list.
template <class D> Preencher comCondicao()
{
    return [](VOSistema& sistema, ListaDeCodigos& lista, const QString& condicao, uint8_t) {
        D dal;
        dal.setObVOSistema(&sistema);
        dal.CarregarComboBox(&lista, condicao);
    };
}

template <class D> Preencher semCondicao()
{
    // The condition is ignored here, so a Ds_Condicao passed for a list such as Cd_UF has no
    // effect.
    return [](VOSistema& sistema, ListaDeCodigos& lista, const QString&, uint8_t) {
        D dal;
        dal.setObVOSistema(&sistema);
        dal.CarregarComboBox(&lista);
    };
}

// The shifts by sequence (variant 0) or by cashier name (variant 1).
Preencher turnos()
{
    return [](VOSistema& sistema, ListaDeCodigos& lista, const QString& condicao, uint8_t variante) {
        DALCaixa dal;
        dal.setObVOSistema(&sistema);
        // Any variant other than 1 takes the sequence order.
        if (variante == 1)
            dal.CarregarComboBox2(&lista, condicao);
        else
            dal.CarregarComboBox(&lista, condicao);
    };
}

// One row of the table: the name to match and the function that fills the list.
struct Carregador {
    const char* chave;  // the name, or the start of the names, of its lists
    Preencher preencher;
    // The bracket's name of variant 1 where it has one of its own.
    const char* chaveDaVariante1 = nullptr;
};

const std::vector<Carregador>& carregadores()
{
    // Built on the first call and kept until the program ends, so the pointers carregadorDe
    // returns stay valid.
    static const std::vector<Carregador> todos{
        {"Cd_PessoaUsuaria", semCondicao<DALEmpresaUsuaria>()},
        {"Cd_UF", semCondicao<DALUF>()},
        {"Cd_Cidade", comCondicao<DALCidade>()},
        {"Cd_Bairro", comCondicao<DALBairro>()},
        {"Cd_Logradouro", comCondicao<DALLogradouro>()},
        {"Cd_TipoLogradouro", comCondicao<DALTipoLogradouro>()},
        {"Cd_TipoCartao", comCondicao<DALTipoCartao>()},
        {"Cd_TipoCaixa", semCondicao<DALTipoCaixa>()},
        {"Cd_TipoDivergenciaCaixa", comCondicao<DALTipoDivergenciaCaixa>()},
        {"Cd_TipoContaAReceber", comCondicao<DALTipoContaAReceber>()},
        {"Cd_TipoContaAPagar", comCondicao<DALTipoContaAPagar>()},
        {"Cd_TipoLanCCBancaria", comCondicao<DALTipoLanCCBancaria>()},
        {"Cd_Banco", comCondicao<DALBanco>()},
        {"Cd_CarCob", comCondicao<DALCarCob>()},
        {"No_Impressora", comCondicao<DALECF>()},
        {"Cd_TipoRecebimento", comCondicao<DALTipoRecebimento>()},
        {"Cd_Caixa", turnos(), "Cd_Caixa2"},
        {"Cd_GrupoCliente", comCondicao<DALGrupoCliente>()},
        {"Cd_HorarioTrabalho", comCondicao<DALHorarioTrabalho>()},
        {"Cd_Funcao", comCondicao<DALFuncao>()},
        {"Cd_GrupoProduto", comCondicao<DALGrupoProduto>()},
        {"Cd_TituloEPatente", comCondicao<DALTituloEPatente>()},
        // The invoice screens' types and CFOP codes.
        {"Cd_TipoNF", comCondicao<DALTipoNF>()},
        {"Cd_CFOP", comCondicao<DALCFOP>()},
        // The terminals, for the import of a shift.
        {"Cd_ZAV", comCondicao<DALPDV>()},
    };
    return todos;
}

const Carregador* carregadorDe(const QString& nome)
{
    // The first key that starts the name wins, so "cd_uf2" finds "Cd_UF". No key in the table is
    // the start of another; a longer key sharing the start of an existing one would have to come
    // before it.
    for (const Carregador& c : carregadores())
        if (nome.startsWith(QLatin1String(c.chave), Qt::CaseInsensitive))
            return &c;
    return nullptr;
}

}  // namespace

void LoadCombo::CarregaComboBox(VOSistema& sistema, GravadorDeLogDeErros& gravador, ComboBox& combo,
                                const QString& Ds_Condicao, uint8_t variante)
{
    const Carregador* carregador = carregadorDe(combo.objectName());
    // A combo with an unknown name is left untouched, and no connection is opened.
    if (!carregador)
        return;
    // Variant 1 changes the label only where the row has a second key: Cd_Caixa becomes Cd_Caixa2,
    // while Cd_UF stays the same.
    const char* chave = variante == 1 && carregador->chaveDaVariante1 ? carregador->chaveDaVariante1 : carregador->chave;
    // The label uses the table's key and not the combo's own name, so "cd_uf2" is opened, closed
    // and logged as "CarregarComboBox_Cd_UF".
    const QString rotulo = QStringLiteral("CarregarComboBox_") + QLatin1String(chave);
    try {
        sistema.AbrirConexao(rotulo);
        ListaDoCombo lista(combo);
        carregador->preencher(sistema, lista, Ds_Condicao, variante);
        // Reached only when the fill succeeds; an exception skips it and goes to the handler
        // below.
        sistema.FecharConexao(rotulo);
    } catch (...) {
        // The writer releases the connection.
        const Erro e = Erro::atual();
        // The comparison is false only for the record-not-found error, which is how an empty table
        // gets logged without a message.
        gravador.GravaLogEMostraErro(e.numero(), e.descricao(),
                                     e.fonte() + QStringLiteral(", EdicaoDeFormularios.") + rotulo, rotulo,
                                     e.numero() != ErroNumero::RegistroNaoEncontrado, gravador.NomeArquivoLog(), false,
                                     true);
    }
    // Runs after a failure too, so entries already in the list still get a selection; an empty
    // list is left without one.
    if (combo.ListCount() > 0)
        combo.setListIndex(0);
}
