/*
 * Holds the fixed table of generic searches and looks one up by its key. Each search is written as
 * compact literal rows, which coluna turns into ColunaBusca objects and busca gathers, in order,
 * under a caption, a main table and a join. montar puts them all in one map, with helpers for the
 * code-and-name registers and for the payment terms. The map is built at the first lookup and
 * kept, so callers share its entries through const pointers.
 */
#include "CatalogoDeBusca.h"

#include "ColunaBusca.h"

#include <map>

namespace {

// Bit flags, so one column can hold several roles: Retorna | Ordena is 1 + 4 = 5. A new role needs
// the next free power of two.
enum Papel : unsigned {
    Nenhum = 0,
    Retorna = 1,
    Filtra = 2,
    Ordena = 4,
};

// One literal row of a search. The texts are borrowed pointers, which need to last only until
// coluna has copied them.
struct Coluna {
    // The heading need not be unique: Recebimento has two columns labelled "Número", over
    // different fields.
    const char* label;
    // The table that owns the field, which may be the joined one: the customer's name comes from
    // Pessoa, not Cliente.
    const char* tabela;
    const char* campo;
    VarType tipo;
    // Width in twips, 1440 to the inch, so 3500 is about 2.4 inches.
    int32_t twips;
    // A combination of Papel bits; Nenhum leaves a column that is neither returned, filtered on
    // nor sorted by.
    unsigned papel;
};

ColunaBusca coluna(const Coluna& c)
{
    ColunaBusca r;
    // The literals hold accented text such as "Código", hence the UTF-8 conversion.
    r.Ds_Label = QString::fromUtf8(c.label);
    r.Nm_Tabela = QString::fromUtf8(c.tabela);
    r.Nm_Campo = QString::fromUtf8(c.campo);
    r.No_TipoDado = c.tipo;
    r.Qt_TamanhoColuna = c.twips;
    // Each mask isolates one role. For Filtra | Ordena, which is 6, the three tests give 0, 2 and
    // 4: not returned, but a filter and a sort column.
    r.Ic_Retornar = c.papel & Retorna;
    r.Ic_EFiltro = c.papel & Filtra;
    r.Ic_OrdenarPorEssaColuna = c.papel & Ordena;
    return r;
}

ConfiguracaoBusca busca(const char* caption, const char* tabela, const char* join,
                        std::initializer_list<Coluna> colunas)
{
    // The column list starts empty and is filled below in the order written, which is the order of
    // the grid and of the returned values.
    ConfiguracaoBusca b{QString::fromUtf8(caption), QString::fromUtf8(tabela), QString::fromUtf8(join), {}};
    for (const Coluna& c : colunas)
        b.Colunas.push_back(coluna(c));
    return b;
}

// A code and a name of one table, searched by name: the small registers.
ConfiguracaoBusca codigoENome(const char* caption, const char* tabela, const char* codigo, const char* nome)
{
    // The code is what the opener gets back, yet only the name can be filtered on; the rows are
    // sorted by name.
    return busca(caption, tabela, "",
                 {{"Código", tabela, codigo, VarType::Long, 1000, Retorna},
                  {"Nome", tabela, nome, VarType::String, 3500, Filtra | Ordena}});
}

// Payment terms: the code, the billing type, then the start, end, closing
// and payment days of each of the five periods.
ConfiguracaoBusca condicaoDePagamento()
{
    // The billing type is the only filter here, and the code is both the returned value and the
    // sort key.
    ConfiguracaoBusca b = busca("Busca por Condição de Pagamento", "ConPag", "",
                                {{"Código", "ConPag", "Cd_ConPag", VarType::Long, 800, Retorna | Ordena},
                                 {"Tipo", "ConPag", "No_TipoFaturamento", VarType::Long, 500, Filtra}});
    const struct {
        const char* label;
        const char* campo;
    } dias[] = {{"De", "Qt_De"}, {"A", "Qt_A"}, {"Fech.", "Qt_Fechamento"}, {"Pag.", "Qt_Pagamento"}};
    // Adds 5 x 4 = 20 columns after the two above, grouped by period: all four days of period 1,
    // then those of period 2, and so on.
    for (int periodo = 1; periodo <= 5; ++periodo)
        for (const auto& d : dias) {
            // For period 2 the first entry gives the label "De 2" and the field "Qt_De2". Both
            // byte arrays are named locals so that the pointers passed to coluna stay valid while
            // it copies them.
            const QByteArray label = QByteArray(d.label) + ' ' + QByteArray::number(periodo);
            const QByteArray campo = QByteArray(d.campo) + QByteArray::number(periodo);
            b.Colunas.push_back(coluna({label.constData(), "ConPag", campo.constData(), VarType::Byte, 550, Nenhum}));
        }
    return b;
}

// Join clauses that bring in the table holding the readable name. Each must name the same main
// table as the search using it, and every joined table its columns mention.
const char* const JoinCliente = "INNER JOIN Pessoa On Cliente.Cd_Cliente = Pessoa.Cd_Pessoa";
const char* const JoinFuncionario = "INNER JOIN Pessoa On Funcionario.Cd_Funcionario = Pessoa.Cd_Pessoa";
const char* const JoinFornecedor = "INNER JOIN Pessoa On Fornecedor.Cd_Fornecedor = Pessoa.Cd_Pessoa";
// A LEFT JOIN, unlike the others: a Caixa row whose Cd_Funcionario matches no Pessoa still
// appears, with no name, where an INNER JOIN would drop it.
const char* const JoinCaixa = "LEFT JOIN Pessoa on Caixa.Cd_Funcionario = Pessoa.Cd_Pessoa";
const char* const JoinRecebimento =
    "INNER JOIN TipoRecebimento On Recebimento.Cd_TipoRecebimento = TipoRecebimento.Cd_TipoRecebimento";
const char* const JoinEmpresaUsuaria = "INNER JOIN Pessoa On EmpresaUsuaria.Cd_PessoaUsuaria = Pessoa.Cd_Pessoa";
const char* const JoinNotaEntrada = "INNER JOIN Pessoa On NotaEntrada.Cd_Fornecedor = Pessoa.Cd_Pessoa";
const char* const JoinEmpenho = "INNER JOIN Pessoa On Empenho.Cd_Cliente = Pessoa.Cd_Pessoa";

// The keys are what callers pass to configuracao. Were a key repeated, the map would keep the
// first entry and silently ignore the later one. Openers receive the Retorna columns by position,
// so NotaEntrada yields type, number and supplier code in that order; moving or marking columns
// changes what they read.
std::map<QString, ConfiguracaoBusca> montar()
{
    using V = VarType;
    return {
        {"Produto", busca("Busca por Produto", "Produto", "",
                          {{"Código", "Produto", "Cd_Produto", V::Long, 1000, Retorna},
                           {"Descrição", "Produto", "Nm_Produto", V::String, 3500, Filtra | Ordena},
                           {"Preço", "Produto", "Vl_Preco", V::Currency, 1000, Nenhum}})},
        {"Cliente", busca("Busca por Cliente", "Cliente", JoinCliente,
                          {{"Código", "Cliente", "Cd_Cliente", V::Long, 1000, Retorna},
                           {"Nome", "Pessoa", "Nm_Pessoa", V::String, 3500, Filtra | Ordena},
                           {"CPF/CNPJ", "Pessoa", "Cd_CgcCpf", V::String, 1700, Filtra},
                           {"CF Ass.", "Cliente", "Fl_CupomAssinado", V::Byte, 650, Nenhum},
                           {"Sit Cred.", "Cliente", "No_SituacaoCredito", V::Byte, 1100, Nenhum}})},
        {"Funcionario", busca("Busca por Funcionário", "Funcionario", JoinFuncionario,
                              {{"Código", "Funcionario", "Cd_Funcionario", V::Long, 1000, Retorna | Ordena},
                               {"Nome", "Pessoa", "Nm_Pessoa", V::String, 3500, Filtra}})},
        {"Fornecedor", busca("Busca por Fornecedor", "Fornecedor", JoinFornecedor,
                             {{"Código", "Fornecedor", "Cd_Fornecedor", V::Long, 800, Retorna},
                              {"Nome", "Pessoa", "Nm_Pessoa", V::String, 4500, Filtra | Ordena},
                              {"CNPJ/CPF", "Pessoa", "Cd_CgcCpf", V::String, 1700, Filtra}})},
        {"NotaEntrada", busca("Nota de Entrada", "NotaEntrada", JoinNotaEntrada,
                              {{"Tipo", "NotaEntrada", "Cd_TipoNF", V::Long, 500, Retorna},
                               {"N.F.", "NotaEntrada", "No_Nota", V::Long, 800, Retorna | Filtra},
                               {"Cod.For.", "NotaEntrada", "Cd_Fornecedor", V::Long, 700, Retorna},
                               {"Nome Fornecedor", "Pessoa", "Nm_Pessoa", V::String, 2500, Filtra},
                               {"Emissão", "NotaEntrada", "Dt_Emissao", V::Date, 1000, Filtra},
                               {"Valor", "NotaEntrada", "Vl_Total", V::Currency, 1000, Filtra}})},
        // A commitment is named by its number and its customer together.
        {"Empenho", busca("Busca Empenho", "Empenho", JoinEmpenho,
                          {{"Nº do Empenho", "Empenho", "Id_Empenho", V::String, 1500, Retorna | Filtra | Ordena},
                           {"Codigo", "Empenho", "Cd_Cliente", V::Long, 800, Retorna},
                           {"Nome Cliente", "Pessoa", "Nm_Pessoa", V::String, 3000, Filtra},
                           {"Data", "Empenho", "Dt_Emissao", V::Date, 1100, Filtra},
                           {"Valor", "Empenho", "Vl_Total", V::Currency, 1100, Filtra},
                           {"Sit", "Empenho", "No_Situacao", V::Byte, 500, Nenhum}})},
        {"Caixa", busca("Busca por Caixa", "Caixa", JoinCaixa,
                        {{"Codigo", "Caixa", "Cd_Funcionario", V::Long, 800, Retorna},
                         {"Nome", "Pessoa", "Nm_Pessoa", V::String, 3000, Filtra},
                         {"Seq", "Caixa", "No_Sequencial", V::Byte, 500, Retorna},
                         {"Data", "Caixa", "Dt_Abertura", V::Date, 1100, Retorna | Filtra | Ordena},
                         {"Sit", "Caixa", "Cd_Situacao", V::Byte, 500, Nenhum},
                         {"Número", "Caixa", "Cd_Caixa", V::Long, 900, Filtra}})},
        {"Recebimento", busca("Busca por Recebimento", "Recebimento", JoinRecebimento,
                              {{"Número", "Recebimento", "No_Recebimento", V::Long, 900, Retorna | Ordena},
                               {"Tipo", "TipoRecebimento", "Nm_TipoRecebimento", V::String, 2000, Filtra},
                               {"Bco", "Recebimento", "Cd_BancoRec", V::Integer, 500, Nenhum},
                               {"Número", "Recebimento", "Nm_IdDocumentoRec", V::String, 1200, Filtra},
                               {"Data Rec.", "Recebimento", "Dt_Recebimento", V::Date, 1100, Filtra},
                               {"Valor", "Recebimento", "Vl_Recebimento", V::Currency, 1100, Filtra}})},
        {"EmpresaUsuaria", busca("Busca por Empresa Usuária", "EmpresaUsuaria", JoinEmpresaUsuaria,
                                 {{"Código", "EmpresaUsuaria", "Cd_PessoaUsuaria", V::Long, 1000, Retorna},
                                  {"Nome", "Pessoa", "Nm_Pessoa", V::String, 3500, Filtra | Ordena}})},
        {"Bairro", codigoENome("Busca por Bairro", "Bairro", "Cd_Bairro", "Nm_Bairro")},
        {"Logradouro", codigoENome("Busca por Logradouro", "Logradouro", "Cd_Logradouro", "Nm_Logradouro")},
        {"ConPag", condicaoDePagamento()},
        {"Pessoa", codigoENome("Busca por Pessoa", "Pessoa", "Cd_Pessoa", "Nm_Pessoa")},
        {"Usuario", codigoENome("Busca por Usuário", "Usuario", "Cd_Usuario", "Nm_Usuario")},
        {"GrupoNBM", codigoENome("Busca por Grupo NBM", "GrupoNBM", "Cd_GrupoNBM", "Nm_GrupoNBM")},
        {"NaturezaProduto",
         codigoENome("Busca por Natureza de produto", "NaturezaProduto", "Cd_Natureza", "Nm_Natureza")},
        {"GrupoProduto",
         codigoENome("Busca por Grupo de Mercadoria", "GrupoProduto", "Cd_GrupoProduto", "Nm_GrupoProduto")},
    };
}

}  // namespace

const ConfiguracaoBusca* CatalogoDeBusca::configuracao(const QString& Nm_Tabela)
{
    // Built once, on the first call, and never altered afterwards, so the pointers handed out stay
    // valid for the program's run. BuscaGenerica relies on that, since it keeps a reference to its
    // configuration.
    static const std::map<QString, ConfiguracaoBusca> catalogo = montar();
    // The match is exact and case-sensitive: "Produto" is found, "produto" is not.
    const auto it = catalogo.find(Nm_Tabela);
    return it == catalogo.end() ? nullptr : &it->second;
}
