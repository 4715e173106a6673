/*
 * Creates a parent table and a child table for the printed invoice layout, then fills them for one
 * company. criarTabelas has to finish before inserirLayOutPadrao starts, because the rows need the
 * tables and the child's foreign key needs the parent's key. Both work through the same
 * QuadroDoPasso, and the two name constants keep declarations, alterations and inserts on the same
 * tables.
 */
#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "LayOutPadraoDaNotaSaida.h"
#include "PontoDeParada.h"
#include "Tabela.h"
#include "VOEmpresaUsuaria.h"

using namespace tipos;
using Verificacao = AlteradorDeEsquema::Verificacao;

namespace {

const QString LayOut = QStringLiteral("LayOutNotaFiscalSaida");
const QString Campos = QStringLiteral("LayOutCamposNotaFiscalSaida");

// Declares no primary or foreign key: criarTabelas adds them in statements of their own, so a
// table that is already there can still receive them.
Tabela formulario()
{
    Tabela t(LayOut);
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Qt_LarguraPapel", Long, NaoNulo)
        .coluna("Qt_ComprimentoPapel", Long, NaoNulo);
    return t;
}

// One row per company and field name. R_302 refers to the form's Cd_PessoaUsuaria, which must be a
// key by the time this table is created.
Tabela campos()
{
    Tabela t(Campos);
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Nm_Campo", VarChar(30), NaoNulo)
        .coluna("Qt_Caracter", Long, NaoNulo)
        .coluna("Qt_DistanciaTopoEmMilimetro", Long, NaoNulo)
        .coluna("Qt_DistanciaEsquerdaEmMilimetro", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Nm_Campo"})
        .indice("XIF220LayOutCamposNotaFiscalSaida", {"Cd_PessoaUsuaria"})
        .estrangeira("R_302", {"Cd_PessoaUsuaria"}, LayOut);
    return t;
}

// The layout tables, their first three statements passed over where what
// they make is there already.
void criarTabelas(QuadroDoPasso& p)
{
    AlteradorDeEsquema& a = p.alterador();
    const QList<std::function<void()>> tolerados = {
        [&] { a.criarTabela(formulario()); },
        [&] { a.adicionarChavePrimaria(LayOut, {"Cd_PessoaUsuaria"}); },
        [&] {
            a.adicionarEstrangeira(
                LayOut, {QStringLiteral("R_188"), {"Cd_PessoaUsuaria"}, QStringLiteral("EmpresaUsuaria"), {}},
                Verificacao::Verificar);
        },
    };
    // Each statement has its own attempt and opening, so one that fails does not keep the next
    // from being tried.
    for (const auto& operacao : tolerados)
        p.tentar([&] {
            p.abrir();
            operacao();
        });
    // From here on the statements run outside tentar.
    p.abrir();
    a.criarTabela(campos());
    p.adicionarColunas(LayOut, {{"Qt_DistanciaDoTopoUltimoItem", Long},
                                {"Qt_DistanciaDoTopoPrimeiroItem", Long},
                                {"Qt_DistanciaDoTopoLinhaObservacao", Long},
                                {"No_LocalNFCanhoto", Long}});
}

// The default layout's rows for one company, each after an opening.
void inserirLayOutPadrao(QuadroDoPasso& p, int32_t empresa)
{
    Tabela linha(LayOut);
    // The form's row goes in before the field rows, which R_302 ties to it.
    for (const QString& insercao : LayOutPadraoDaNotaSaida::linhaDoFormulario(linha, empresa).insercoesIniciais())
        p.executar(insercao);
    PontoDeParada::aqui("AtualizarVersao451.depoisDoFormulario");
    Tabela linhas(Campos);
    p.executarCadaUm(LayOutPadraoDaNotaSaida::linhasDosCampos(linhas, empresa).insercoesIniciais());
}

}  // namespace

// The invoice print layout tables and the default layout of the user
// company the program loaded; other companies get none.
void BPAtualizarBancoDeDados::AtualizarVersao451()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao451").rodar([this](QuadroDoPasso& p) {
        criarTabelas(p);
        inserirLayOutPadrao(p, m_sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
        p.fechar();
    });
}
