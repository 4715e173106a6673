/*
 * Holds six table classes to the same record rules by running one fixed cycle of calls over a list
 * of cases. Each case brings a factory, the rows it needs beforehand and its key and value lists;
 * the loop reaches the object through DALBase and passes data in and out through its value record.
 * The steps lean on each other: the duplicate and the read need the insert, and the not-found
 * checks need the delete. A second test loads terminals into a recording list control and compares
 * texts, codes and order.
 */
#include "CuponsDeTeste.h"

#include "DALECFRegistro60Analitico.h"
#include "DALECFRegistro60Mestre.h"
#include "DALIdentificacaoDoCliente.h"
#include "DALPDV.h"
#include "DALTecBan.h"
#include "DALVendaCartaoPorCupomFiscal.h"
#include "Erro.h"
#include "ListaGravada.h"

#include <functional>
#include <memory>
#include <vector>

// The record members every one of these tables shares, walked over each
// table's own keys: insert, the duplicate refused, read, change, delete, the
// missing row and the missing key with the resets each member makes, and the
// generated-key fields.
namespace {

using teste::data;
using teste::erroDe;
using teste::numeroDoErro;
using teste::reais;

using Valores = std::vector<std::pair<QString, Variant>>;

// The cases fill these fields by position, so a new field in the middle shifts the values after
// it. An empty segundaChave skips the second lookup; an empty sequenciais asserts that the class
// has no generated key.
struct Tabela {
    const char* tabela;
    std::function<std::unique_ptr<DALBase>()> criar;
    QStringList antes;  // rows the table's foreign keys ask for
    Valores chave;
    // Checked after the first read but not set before it, so a match shows that the read filled
    // them.
    Valores outrosDaLinha;
    QString campo;
    Variant valor;
    // Has to differ from valor, or the check after Alterar would pass without any write.
    Variant novoValor;
    Valores segundaChave;  // another key variant that finds the same row
    QStringList sequenciais;
};

template <class D> std::function<std::unique_ptr<DALBase>()> criar()
{
    // The unique_ptr to D converts to the unique_ptr to DALBase that the std::function returns.
    return [] { return std::make_unique<D>(); };
}

class LinhasPelaChaveTest : public teste::CuponsNoBanco<DALPDV> {
protected:
    void dados() override
    {
        inserir(QStringLiteral("ECF"), {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"}});
    }

    static void definir(ObjetoValor& vo, const Valores& valores)
    {
        for (const auto& [nome, valor] : valores)
            vo.definir(nome, valor);
    }
    static ObjetoValor& doZero(ObjetoValor& vo, const Valores& valores)
    {
        // Default comes first, so a value left by an earlier call cannot make the next check pass.
        vo.Default();
        definir(vo, valores);
        return vo;
    }
    int linhas(const char* tabela)
    {
        // Counts the whole table with no filter, so the expected 0 after the delete holds only if
        // no other row was there.
        return ler(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(tabela)), QStringLiteral("N"))
            .paraLong();
    }
};

TEST_F(LinhasPelaChaveTest, MembrosDoRegistroEmCadaTabela)
{
    // The order counts: the ECFRegistro60Mestre case expects its table empty after the delete, and
    // the ECFRegistro60Analitico case after it leaves a parent row there for day 6.
    const std::vector<Tabela> tabelas{
        {"TecBan", criar<DALTecBan>(), {}, {{"Cd_PessoaUsuaria", 1}, {"No_Identificacao", 7}},
         {{"Ds_TipoOperacao", "CRT"}, {"No_Lote", 44}}, "Nm_Rede", "REDECARD", "CIELO",
         // a reset record holds the transaction number "0"
         {{"Cd_PessoaUsuaria", 1}}, {}},
        {"VendaCartaoPorCupomFiscal", criar<DALVendaCartaoPorCupomFiscal>(),
         {QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                         "Dt_Movimento) VALUES (1, 1, 10, %1, %1)")
              .arg(teste::dia(5)),
          QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (2, 'FROTA')"),
          QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Cd_Cliente, Nm_Pessoa) "
                         "VALUES (1, 2, 3, 5, 'ANA')")},
         {{"Cd_PessoaUsuaria", 1}, {"No_Impressora", uint8_t(1)}, {"No_CupomFiscal", 10}, {"Dt_Emissao", data(5)}},
         {{"Cd_TipoCartao", 2}, {"Cd_Cartao", 3}, {"Ic_Aprovado", true}}, "Dt_Aprovacao", data(6), data(7),
         {{"Cd_PessoaUsuaria", 1}, {"Cd_TipoCartao", 2}, {"Cd_Cartao", 3}}, {}},
        {"IdentificacaoDoCliente", criar<DALIdentificacaoDoCliente>(),
         {QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 25)")},
         {{"Cd_PessoaUsuaria", 1}, {"Cd_Cliente", 25}, {"Id_CampoExtraCF", "PLACA D'OESTE"}}, {},
         "Nm_IdentificacaoDoCliente", "JOAO", "MARIA", {}, {}},
        {"ECFRegistro60Mestre", criar<DALECFRegistro60Mestre>(), {},
         {{"Cd_PessoaUsuaria", 1}, {"No_Impressora", int16_t(1)}, {"Dt_Movimento", data(5)}},
         {{"Ds_ModeloECF", "2D"}, {"Vl_GTotalFinal", reais("1234.5600")}}, "Qt_ContReducoes", 7, 8, {}, {}},
        {"ECFRegistro60Analitico", criar<DALECFRegistro60Analitico>(),
         {QStringLiteral("INSERT INTO ECFRegistro60Mestre (Cd_PessoaUsuaria, No_Impressora, Ds_ModeloECF, "
                         "Dt_Movimento) VALUES (1, 1, '2D', %1)")
              .arg(teste::dia(6))},
         {{"Cd_PessoaUsuaria", 1},
          {"No_Impressora", int16_t(1)},
          {"Ds_TipoRegistro", "1700"},
          {"Dt_Movimento", data(6)}},
         {{"Vl_Descontos", reais("1.25")}}, "Vl_PorAliquota", reais("10.50"), reais("20.2525"), {}, {}},
        {"ZAV", criar<DALPDV>(), {}, {{"Cd_PessoaUsuaria", 1}, {"Cd_ZAV", 4}},
         {{"Nm_BancoDeDados", "vexo_pdv4"}, {"Ds_InstanciaBancoDeDados", "SERVIDOR"}}, "Nm_ZAV", "CAIXA 1", "CAIXA 2",
         {}, {"Cd_ZAV"}},
    };
    for (const Tabela& t : tabelas) {
        SCOPED_TRACE(t.tabela);
        for (const QString& sql : t.antes)
            executar(sql);
        std::unique_ptr<DALBase> dal = t.criar();
        dal->setObVOSistema(&sistema);
        // Compares addresses: the object has to keep the caller's system object, not a copy.
        EXPECT_EQ(&dal->ObVOSistema(), &sistema);
        ObjetoValor& vo = dal->ObVO();
        vo.Default();
        // Taken from the table's own default, so the reset checks below do not assume a null.
        const Variant padrao = vo.obter(t.campo);

        definir(doZero(vo, t.chave), t.outrosDaLinha);
        vo.definir(t.campo, t.valor);
        dal->Incluir();
        // Nothing is refilled between the two calls, so the same key goes in twice and has to end
        // as ViolacaoIntegridade.
        EXPECT_EQ(numeroDoErro([&] { dal->Incluir(); }), ErroNumero::ViolacaoIntegridade);

        // Only the key is put back, so the values compared next can come only from the row.
        doZero(vo, t.chave);
        dal->Consultar();
        EXPECT_EQ(vo.obter(t.campo), t.valor);
        for (const auto& [nome, valor] : t.outrosDaLinha)
            EXPECT_EQ(vo.obter(nome), valor) << nome.toStdString();

        // The record still holds the row just read, so Alterar gets the other columns unchanged.
        vo.definir(t.campo, t.novoValor);
        dal->Alterar();
        doZero(vo, t.chave);
        dal->Consultar();
        EXPECT_EQ(vo.obter(t.campo), t.novoValor);
        if (!t.segundaChave.empty()) {
            // For VendaCartaoPorCupomFiscal this finds the row by card type 2 and card 3, with no
            // printer, coupon or date.
            doZero(vo, t.segundaChave);
            dal->Consultar();
            EXPECT_EQ(vo.obter(t.campo), t.novoValor) << "found by the second key";
        }

        doZero(vo, t.chave);
        dal->Excluir();
        EXPECT_EQ(linhas(t.tabela), 0);

        // The missing row: Consultar and Alterar reset only when asked to.
        const auto semLinha = [&](const std::function<void()>& membro, bool reseta) {
            // A value other than the default makes a reset visible: in ECFRegistro60Mestre the 7
            // stays when reseta is false and gives way to the default when it is true.
            doZero(vo, t.chave).definir(t.campo, t.valor);
            const Erro e = erroDe(membro);
            EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
            EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(%1)").arg(QLatin1String(t.tabela)));
            EXPECT_EQ(vo.obter(t.campo), reseta ? padrao : t.valor);
        };
        semLinha([&] { dal->Consultar(false); }, false);
        semLinha([&] { dal->Consultar(true); }, true);
        // The flags read in opposite senses: Consultar(true) resets the record on a miss, while
        // Alterar(true) keeps it and Alterar(false) resets it.
        semLinha([&] { dal->Alterar(true); }, false);
        semLinha([&] { dal->Alterar(false); }, true);

        // The missing key: Excluir always resets, deleting nothing.
        const auto semChave = [&](const std::function<void()>& membro, bool reseta) {
            // No key value is set after Default, so the call has to stop with ChaveNaoInformada.
            vo.Default();
            vo.definir(t.campo, t.valor);
            EXPECT_EQ(numeroDoErro(membro), ErroNumero::ChaveNaoInformada);
            EXPECT_EQ(vo.obter(t.campo), reseta ? padrao : t.valor);
        };
        semChave([&] { dal->Excluir(); }, true);
        semChave([&] { dal->Consultar(false); }, false);
        semChave([&] { dal->Alterar(true); }, false);

        EXPECT_EQ(dal->temCampoSequencial(), !t.sequenciais.isEmpty());
        EXPECT_EQ(dal->nomeCamposSequencial(), t.sequenciais);
    }
}

TEST_F(LinhasPelaChaveTest, TerminaisNaListaPorNome)
{
    teste::ListaGravada lista;
    dal.CarregarComboBox(&lista);
    EXPECT_TRUE(lista.entradas.empty()) << "no terminal: no SELECIONE either";

    // Company 2 gives the unfiltered load a terminal that the load for company 1 has to drop.
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    for (const auto& [empresa, codigo, nome] :
         {std::tuple{1, 4, "PISTA"}, std::tuple{1, 9, "LOJA"}, std::tuple{2, 3, "MATRIZ"}})
        inserir(QStringLiteral("ZAV"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                        {"Cd_ZAV", QString::number(codigo)},
                                        {"Nm_ZAV", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
    dal.CarregarComboBox(&lista);
    // The list does not sort here, so the order by name has to come from the load; the rows went
    // in as PISTA, LOJA, MATRIZ.
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "LOJA=9", "MATRIZ=3", "PISTA=4"}));
    // The caller passes the WHERE keyword and a leading blank. Reusing the list also shows that a
    // load clears the entries before it.
    dal.CarregarComboBox(&lista, QStringLiteral(" Where Cd_PessoaUsuaria = 1"));
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "LOJA=9", "PISTA=4"}));
}

}  // namespace
