/*
 * Writes the coupons of one receivable account to a file in one of three layouts. Exportar shows
 * the windows and picks the layout; each layout hands its query, header and line builder to
 * exportarLayout, which names, opens, fills and concludes the file. m_arquivo and m_progresso are
 * shared by these steps and released through encerrar. The system object, the account and the path
 * must be set beforehand, and Exportar does not run Validar itself.
 */
#include "BPExportarCupomFiscal.h"

#include "Andamento.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Caminhos.h"
#include "ConfirmacaoDeSobrescrita.h"
#include "Currency.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "Relogio.h"
#include "SistemaDeArquivos.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QFileInfo>
#include <cmath>

namespace {

constexpr const char* Classe = "BPExportarCupomFiscal";

// Gives each refusal here the same business-rule number, so callers tell them apart only by the
// text.
[[noreturn]] void recusar(const QString& descricao)
{
    throw Erro(ErroNumero::RegraDeNegocio, descricao);
}

// A null column gives an empty string, so the conversion runs only on a real value.
QString texto(db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? QString() : v.paraString();
}

// A null column gives an empty field.
QString numero(db::Recordset& rs, const char* campo, const char* mascara)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? QString() : FormatoBR::numero(v.paraDouble(), QLatin1String(mascara));
}

// Passes through Currency to keep two decimals: 10.41666 becomes 10.42.
double arredondado(double valor)
{
    return Currency::deDouble(valor, 2).paraDouble();
}

}  // namespace

BPExportarCupomFiscal::BPExportarCupomFiscal() = default;

BPExportarCupomFiscal::~BPExportarCupomFiscal() = default;

// The pointer is kept but not owned, so the system object must outlive its use here. Null is
// accepted and leaves the data layer without a system too; empresa() then raises at the first
// query.
void BPExportarCupomFiscal::setObBOSistema(BOSistema* sistema)
{
    m_dal.setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
    m_sistema = sistema;
}

// A path that ends in a slash has an empty last name and is returned as given. Otherwise the last
// name is split off and joined to its parent again through Caminhos::juntar.
QString BPExportarCupomFiscal::pasta() const
{
    const QFileInfo caminho(Ds_Path);
    return caminho.fileName().isEmpty() ? Ds_Path
                                        : Caminhos::juntar(caminho.path(), QStringLiteral("\\") + caminho.fileName());
}

// Called from inside the query lambdas, so a missing system object is raised after the destination
// was opened, and the catch in exportarLayout cleans up.
int32_t BPExportarCupomFiscal::empresa() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObBOSistema"));
    return m_sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

// Gives true or raises; no path returns false. The first rule that fails decides the message.
bool BPExportarCupomFiscal::Validar(Tp_EdicaoEnum)
{
    return relancarComFonte(Classe, "Validar", [&] {
        if (Cd_ContaAReceber == 0)
            recusar(QStringLiteral("É obrigatório informar o número da conta"));
        if (Ds_Path.isEmpty())
            recusar(QStringLiteral("Caminho não informado."));
        // Comes after the empty-path test, so an empty path gets its own message and never reaches
        // the disk.
        if (!SistemaDeArquivos::pastaExiste(pasta()))
            recusar(QStringLiteral("Caminho e/ou arquivo inválido."));
        return true;
    });
}

// The caller's window is only shown here; the progress itself goes to m_progresso.
bool BPExportarCupomFiscal::Exportar(Andamento& ObAndamento, TipoArquivoExportacaoEnum No_TipoArquivoExportacao)
{
    return relancarComFonte(Classe, "Exportar", [&] {
        ObAndamento.Show();
        Relogio::atual().cederInterface();
        m_progresso.janela().Show();
        m_progresso.setTitulo(QStringLiteral("Exportando Abastecimentos por veículo"));
        setPercentualAndamento(10);
        m_progresso.setAcao(QStringLiteral("Exportarndo abastecimentos"));
        // Starts as true, so a layout outside the three cases ends as a success with no file, and
        // Nm_ArqDestino keeps its earlier value.
        bool escrito = true;
        switch (No_TipoArquivoExportacao) {
        case TipoArquivoExportacaoLayout1_TXT:
            escrito = ExportarRegistroCF_Txt1();
            break;
        case TipoArquivoExportacaoLayout1_CSV:
            escrito = ExportarRegistroCF_Csv1();
            break;
        case TipoArquivoExportacaoLayout2_CSV:
            escrito = ExportarRegistroCF_Csv2();
            break;
        }
        // Needed for a declined overwrite, where exportarLayout returns false with the progress
        // window still loaded. After a written file it is a repeat of the call already made there.
        encerrar();
        if (!escrito)
            recusar(QStringLiteral("Erro durante exportação"));
        return true;
    });
}

// rotina names the layout in a raised error, and sufixo ends the file name. linha turns the
// current row into text and must not move the recordset, since the loop does that. depois may be
// empty.
bool BPExportarCupomFiscal::exportarLayout(const char* rotina, const QString& sufixo,
                                           const std::function<db::Recordset()>& consulta, const QString& cabecalho,
                                           const Linha& linha, const std::function<void()>& depois)
{
    try {
        return relancarComFonte(Classe, rotina, [&] {
            // Account 1234 with the suffix " Analitico.Csv" gives "CF Conta 1234 Analitico.Csv".
            // The name is set before the overwrite question, so it changes even when the answer is
            // no.
            Nm_ArqDestino = Caminhos::juntar(pasta(), QStringLiteral("\\CF Conta ") + QString::number(Cd_ContaAReceber)
                                                          + sufixo);
            setPercentualAndamento(0);
            m_progresso.setAcao(QStringLiteral("Abrindo arquivo de destino"));
            m_progresso.setTitulo(QStringLiteral("Exportação Abastecimentos por veículo"));
            if (!podeSobrescrever(Nm_ArqDestino))
                return false;
            m_arquivo.abrir(Nm_ArqDestino);
            m_progresso.setAcao(QStringLiteral("Selecionando CF..."));
            db::Recordset rs = consulta();
            // Held as a double so that the progress division keeps its fraction. Zero rows never
            // divide, because the loop is then not entered.
            const auto linhas = static_cast<double>(rs.RecordCount());
            // Without rows the header is left out, yet the file is still concluded. The text
            // layout passes no header.
            if (!rs.Eof() && !cabecalho.isEmpty())
                escrever(cabecalho.toUpper());
            for (int64_t i = 1; !rs.Eof(); ++i) {
                escrever(linha(rs));
                rs.MoveNext();
                // The first 10 percent stand for the opening and the query, the other 90 for the
                // rows: row 2 of 4 gives 55, the last row 100.
                setPercentualAndamento(static_cast<double>(i) / linhas * 100 * 0.9 + 10);
            }
            // A total that does not agree keeps the lines written.
            m_arquivo.concluir();
            // The two spreadsheet layouts pass an empty function, which tests as false.
            if (depois)
                depois();
            encerrar();
            return true;
        });
    } catch (...) {
        // Lies outside relancarComFonte, so the error already carries its source when the file and
        // the window are released.
        encerrar();
        throw;
    }
}

// The three locals are captured by reference and shared by the line builder and the final check;
// exportarLayout runs both before it returns, so they are still alive.
bool BPExportarCupomFiscal::ExportarRegistroCF_Txt1()
{
    Currency total;
    Currency debito;
    bool algum = false;
    return exportarLayout(
        "ExportarRegistroCF_Txt1", QStringLiteral(".Txt"),
        [&] { return m_dal.RsCuponsAgrupadosPorVeiculo(empresa(), Cd_ContaAReceber); }, {},
        [&](db::Recordset& rs) {
            algum = true;
            const Currency soma = rs.valor(QStringLiteral("SomaDeVl_TotalLiquido")).paraCurrency();
            total += soma;
            // Read again on each row; the value of the last row is the one compared at the end.
            debito = rs.valor(QStringLiteral("Vl_Debito")).paraCurrency();
            QString placa = texto(rs, "Cd_Veiculo");
            m_progresso.setAcao(QStringLiteral("Exportando Cupons fiscais placa:") + placa);
            // The amount in cents as eleven digits, split so that the point does not depend on the
            // number format: 1234.56 gives 00000123456, written as 000001234.56. The nine whole
            // digits hold amounts up to 999999999.99.
            const QString centavos = FormatoBR::numero(soma * 100.0, QStringLiteral("00000000000"));
            // Columns are fixed: six for the date, eight for the plate and twelve for the amount,
            // 26 in all. The plate ABC1234 is padded with one blank, and a longer one is cut at
            // eight.
            return FormatoBR::data(rs.valor(QStringLiteral("Dt_Emissao")).paraData(), QStringLiteral("ddmmyy"))
                   + placa.trimmed().left(8).leftJustified(8, QLatin1Char(' ')) + centavos.left(9)
                   + QLatin1Char('.') + centavos.right(2);
        },
        [&] {
            // The comparison is exact, with no tolerance for a cent. An account without rows skips
            // it.
            if (algum && debito != total)
                recusar(QStringLiteral("Erro na exportação, a soma dos cupons exportados não confere com o valor "
                                       "da conta a receber. Valor da conta:")
                        + FormatoBR::numero(debito, QStringLiteral("###,###,##0.00"))
                        + QStringLiteral(" Valor da exportação:")
                        + FormatoBR::numero(total, QStringLiteral("###,###,##0.00")));
        });
}

// One line per item. The fields are joined by position, so their order must stay that of the
// header.
bool BPExportarCupomFiscal::ExportarRegistroCF_Csv1()
{
    return exportarLayout(
        "ExportarRegistroCF_Csv1", QStringLiteral(" Analitico.Csv"),
        [&] { return m_dal.RsCuponsAnalitico(empresa(), Cd_ContaAReceber); },
        QStringLiteral("Produto;Data;Quantidade;Preco;Total;Matricula;Placa;ID;Km;Consumo;Nome"),
        [&](db::Recordset& rs) {
            m_progresso.setAcao(QStringLiteral("Exportando Cupons fiscais"));
            // The line total is worked out from price and quantity, not read from a column: 2.50
            // times 10.5 gives 26.25.
            const Currency total = rs.valor(QStringLiteral("Vl_UnitVenda"))
                                       .paraCurrency()
                                       .vezesSobre(rs.valor(QStringLiteral("Qt_Unidade")).paraCurrency(), 1, 2);
            const Variant km = rs.valor(QStringLiteral("No_Km"));
            const QStringList campos{
                texto(rs, "Nm_Produto"),
                FormatoBR::data(rs.valor(QStringLiteral("Dt_Emissao")).paraData(), QStringLiteral("dd/mm/yyyy")),
                numero(rs, "Qt_Unidade", "###,###,##0.0##"),
                numero(rs, "Vl_UnitVenda", "###,###,##0.00#"),
                FormatoBR::numero(total, QStringLiteral("###,###,##0.00#")),
                texto(rs, "Id_CampoExtraCF"),
                texto(rs, "Cd_Veiculo"),
                texto(rs, "Nm_IdCliente"),
                km.ehNull() ? QString() : FormatoBR::numero(km.paraDouble(), QStringLiteral("###,###,###")),
                numero(rs, "Qt_KmPorLitro", "###,###,##0.0"),
                texto(rs, "Nm_IdentificacaoDoCliente")};
            return campos.join(QLatin1Char(';'));
        },
        {});
}

// One line per vehicle; a second query for each one supplies its odometer readings.
bool BPExportarCupomFiscal::ExportarRegistroCF_Csv2()
{
    return exportarLayout(
        "ExportarRegistroCF_Csv2", QStringLiteral(" Sintetico.Csv"),
        [&] { return m_dal.RsCuponsSintetico(empresa(), Cd_ContaAReceber); },
        QStringLiteral("Placa;Marca;Cor;Km Final;Km Inicial;Km Rodado;Quantidade;Media"),
        [&](db::Recordset& rs) {
            Currency inicial, final;
            // The first row gives the initial reading and the last row the final one, so the
            // result depends on the order in which this query returns the items.
            db::Recordset itens = m_dal.RsCuponsAnaliticoDoVeiculo(empresa(), Cd_ContaAReceber, texto(rs, "Cd_Veiculo"));
            if (!itens.Eof()) {
                inicial = itens.valor(QStringLiteral("No_Km")).paraCurrency();
                itens.MoveLast();
                final = itens.valor(QStringLiteral("No_Km")).paraCurrency();
            }
            m_progresso.setAcao(QStringLiteral("Exportando Cupons fiscais"));
            // A distance counts only when both readings exist and the final one is greater: 14500
            // and 15000 give 500. An initial reading of 0 gives 0, not the whole odometer.
            const Currency rodado =
                final - inicial > Currency() && inicial != Currency() && final != Currency() ? final - inicial
                                                                                              : Currency();
            const double litros = rs.valor(QStringLiteral("Qt_Litros")).paraCurrency().arredondado(2).paraDouble();
            // The guard keeps a vehicle without litres from dividing by zero. 500 km on 48 litres
            // gives 10.42, which the mask then shows with one decimal.
            const double media = rodado > Currency() && litros > 0 ? arredondado(rodado.paraDouble() / litros) : 0;
            const QString km = QStringLiteral("###,###,##0.0");
            const QStringList campos{texto(rs, "Cd_Veiculo"),
                                     texto(rs, "Nm_Marca"),
                                     texto(rs, "Nm_Cor"),
                                     FormatoBR::numero(final, km),
                                     FormatoBR::numero(inicial, km),
                                     FormatoBR::numero(rodado, km),
                                     FormatoBR::numero(litros, QStringLiteral("###,###,##0.00#")),
                                     FormatoBR::numero(media, km)};
            return campos.join(QLatin1Char(';'));
        },
        {});
}

// Blank lines are dropped; others go out untrimmed, which keeps the padding of the fixed columns.
void BPExportarCupomFiscal::escrever(const QString& linha)
{
    if (!linha.trimmed().isEmpty())
        m_arquivo.escreverLinha(linha);
}

void BPExportarCupomFiscal::setPercentualAndamento(double valor)
{
    // Clamped while still a double, so the conversion to an integer cannot overflow.
    m_progresso.setValor(static_cast<int32_t>(std::clamp(std::nearbyint(valor), 0.0, 255.0)));
}

// Runs twice in a successful export, so both calls must bear repetition, and descartar must leave
// a concluded file alone.
void BPExportarCupomFiscal::encerrar()
{
    m_arquivo.descartar();
    m_progresso.descarregar();
}
