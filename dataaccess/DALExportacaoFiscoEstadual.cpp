#include "DALExportacaoFiscoEstadual.h"

#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "FormatoBR.h"
#include "LinhaDeRegistro.h"
#include "Recordset.h"
#include "VOECF.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr const char* Classe = "DALExportacaoFiscoEstadual";

// A column the layout writes as a number: Null as 0, so the field keeps its
// width.
int64_t inteiro(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? 0 : v.paraLong();
}

bool verdadeiro(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return !v.ehNull() && v.paraBoolean();
}

Currency dinheiro(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? Currency() : v.paraCurrency();
}

// A stored number as it is, Null as 0, where the record takes it unrounded.
double numero(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? 0.0 : v.paraDouble();
}

// A Null date as the empty date 30/12/1899.
QDateTime dataDe(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? Data::zero() : v.paraData();
}

// A period of whole days: its first day from midnight, its last to its last
// second, whatever time of day the caller's values carry.
QString entre(const QString& coluna, const QDateTime& inicio, const QDateTime& fim)
{
    return QStringLiteral("%1 BETWEEN %2 AND %3").arg(coluna, DialetoSql::date(inicio), DialetoSql::endOfDay(fim));
}

}  // namespace

VOSistema& DALExportacaoFiscoEstadual::ObVOSistema() const
{
    if (!m_sistema)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *m_sistema;
}

template <class F> bool DALExportacaoFiscoEstadual::construir(const char* membro, F&& corpo)
{
    return protegerMembroDAL(m_sistema, Classe, membro, [&] {
        corpo();
        return true;
    });
}

db::Recordset DALExportacaoFiscoEstadual::consultar(const char* membro, const QString& sql)
{
    m_sql = sql;
    ConexaoAberta conexao(ObVOSistema(), QLatin1String(Classe) + QLatin1Char('.') + QLatin1String(membro));
    db::Recordset rs;
    rs.CursorLocation = db::adUseClient;
    rs.Open(m_sql, &ObVOSistema().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    rs.setActiveConnection(nullptr);
    conexao.fechar();
    return rs;
}

void DALExportacaoFiscoEstadual::juntar(QString& texto, const QString& linha)
{
    if (!texto.isEmpty())
        texto += QStringLiteral("\r\n");
    texto += linha;
}

// One line of a record: joined to the text, then counted, so a count that
// overflows still leaves the line written as the frame's order has it.
void DALExportacaoFiscoEstadual::escrever(QString& texto, int32_t& contagem, const LinhaDeRegistro& linha)
{
    juntar(texto, linha.pronta());
    contar(contagem);
}

void DALExportacaoFiscoEstadual::contar(int32_t& contagem)
{
    if (contagem == std::numeric_limits<int32_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    ++contagem;
}

QString DALExportacaoFiscoEstadual::empresaUsuaria() const
{
    const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
    if (!empresa)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return DALModulo::IntToSql(empresa->Cd_PessoaUsuaria(), false);
}

// ---- PAF-ECF products and stock ---------------------------------------------

namespace {

QString textoDe(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? QString() : v.paraString();
}

// The tax situation of a product as the product file writes it.
QString situacaoTributaria(const db::Recordset& rs)
{
    if (inteiro(rs, "No_Tipo") != 1)
        return QStringLiteral("S");
    switch (inteiro(rs, "No_TribIcms")) {
    case 4: return QStringLiteral("I");
    case 5:
    case 8: return QStringLiteral("N");
    case 6: return QStringLiteral("F");
    default: return QStringLiteral("T");
    }
}

}  // namespace

bool DALExportacaoFiscoEstadual::cabeca(const char* membro, const char* registro, QString& Ds_Resultado,
                                        const QString& Cd_CgcCpf, const QString& Cd_IEstRg,
                                        const QString& Cd_IMunicipal, const QString& Nm_Pessoa)
{
    return construir(membro, [&] {
        LinhaDeRegistro r(Classe, membro, QLatin1String(registro));
        r.digitos(Cd_CgcCpf, 14).digitosATexto(Cd_IEstRg, 14).digitosATexto(Cd_IMunicipal, 14).texto(Nm_Pessoa, 50);
        Ds_Resultado = r.pronta();
    });
}

bool DALExportacaoFiscoEstadual::cauda(const char* membro, const char* registro, QString& Ds_Resultado,
                                       int32_t Qt_Registros, const QString& Cd_CgcCpf, const QString& Cd_IEstRg)
{
    return construir(membro, [&] {
        LinhaDeRegistro r(Classe, membro, QLatin1String(registro));
        r.digitos(Cd_CgcCpf, 14).digitosATexto(Cd_IEstRg, 14).numero("Qt_Registros", Qt_Registros, 6);
        Ds_Resultado = r.pronta();
    });
}

LinhaDeRegistro DALExportacaoFiscoEstadual::inicioDoProduto(const char* membro, const char* registro,
                                                            const QString& Cd_CgcCpf, const db::Recordset& rs)
{
    LinhaDeRegistro r(Classe, membro, QLatin1String(registro));
    r.digitos(Cd_CgcCpf, 14)
        .texto(textoDe(rs, "Cd_Produto"), 14)
        .texto(textoDe(rs, "Nm_Produto"), 50)
        .texto(textoDe(rs, "Cd_Unidade"), 6);
    return r;
}

bool DALExportacaoFiscoEstadual::geraRegistroP1(QString& Ds_Resultado, const QString& Cd_CgcCpf,
                                                const QString& Cd_IEstRg, const QString& Cd_IMunicipal,
                                                const QString& Nm_Pessoa)
{
    return cabeca("geraRegistroP1", "P1", Ds_Resultado, Cd_CgcCpf, Cd_IEstRg, Cd_IMunicipal, Nm_Pessoa);
}

bool DALExportacaoFiscoEstadual::geraRegistroE01(QString& Ds_Resultado, const QString& Cd_CgcCpf,
                                                 const QString& Cd_IEstRg, const QString& Cd_IMunicipal,
                                                 const QString& Nm_Pessoa)
{
    return cabeca("geraRegistroE01", "E1", Ds_Resultado, Cd_CgcCpf, Cd_IEstRg, Cd_IMunicipal, Nm_Pessoa);
}

bool DALExportacaoFiscoEstadual::geraRegistroP9(QString& Ds_Resultado, int32_t Qt_RegistrosP2,
                                                const QString& Cd_CgcCpf, const QString& Cd_IEstRg)
{
    return cauda("geraRegistroP9", "P9", Ds_Resultado, Qt_RegistrosP2, Cd_CgcCpf, Cd_IEstRg);
}

bool DALExportacaoFiscoEstadual::geraRegistroE09(QString& Ds_Resultado, int32_t Qt_RegistrosE2,
                                                 const QString& Cd_CgcCpf, const QString& Cd_IEstRg)
{
    return cauda("geraRegistroE09", "E9", Ds_Resultado, Qt_RegistrosE2, Cd_CgcCpf, Cd_IEstRg);
}

// The rate and the price go through the mask's own rounding, halves up.
bool DALExportacaoFiscoEstadual::geraRegistroP2(QString& Ds_Resultado, int32_t& Qt_Registros,
                                                const QString& Cd_CgcCpf)
{
    static constexpr const char* Membro = "geraRegistroP2";
    return construir(Membro, [&] {
        db::Recordset rs = consultar(Membro, QStringLiteral("SELECT *\rFROM   Produto\r"
                                                            "WHERE  Cd_PessoaUsuaria = %1\rORDER BY Cd_Produto\r")
                                                 .arg(empresaUsuaria()));
        int32_t linhas = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            LinhaDeRegistro r = inicioDoProduto(Membro, "P2", Cd_CgcCpf, rs);
            r.literal(inteiro(rs, "No_CalculoValorTotal") == 1 ? QStringLiteral("A") : QStringLiteral("T"))
                .literal(inteiro(rs, "No_TipoProducao") == 1 ? QStringLiteral("P") : QStringLiteral("T"))
                .literal(situacaoTributaria(rs))
                .numero("Tx_Icms", LinhaDeRegistro::centesimosAcima(dinheiro(rs, "Tx_Icms")), 4)
                .numero("Vl_Preco", LinhaDeRegistro::centesimosAcima(dinheiro(rs, "Vl_Preco")), 12);
            escrever(Ds_Resultado, linhas, r);
        }
        Qt_Registros = linhas;
    });
}

bool DALExportacaoFiscoEstadual::geraRegistroE02(QString& Ds_Resultado, int32_t& Qt_Registros,
                                                 const QString& Cd_CgcCpf, const QDateTime& Dt_Referencia)
{
    static constexpr const char* Membro = "geraRegistroE02";
    return construir(Membro, [&] {
        // The day's conditions stand in the WHERE of the left join: a product
        // with stock kept only on other days drops out.
        db::Recordset rs = consultar(
            Membro, QStringLiteral("SELECT P.Cd_Produto, P.Nm_Produto, P.Cd_Unidade,\r"
                                   "       COALESCE(E.Qt_Estoque, 0) AS Qt_Estoque\r"
                                   "FROM   Produto P\r"
                                   "       LEFT JOIN EstoqueConsolidado E\r"
                                   "          ON E.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria\r"
                                   "         AND E.Cd_Produto = P.Cd_Produto\r"
                                   "WHERE  P.Cd_PessoaUsuaria = %1\r"
                                   "  AND  (E.Dt_Referencia IS NULL OR E.Dt_Referencia = %2)\r"
                                   "  AND  (E.Qt_Estoque IS NULL OR E.Qt_Estoque > 0)\r"
                                   "ORDER BY P.Cd_Produto\r")
                        .arg(empresaDoSistema(), DialetoSql::date(Dt_Referencia)));
        int32_t linhas = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            LinhaDeRegistro r = inicioDoProduto(Membro, "E2", Cd_CgcCpf, rs);
            r.numero("Qt_Estoque", LinhaDeRegistro::centesimosAoPar(dinheiro(rs, "Qt_Estoque")), 9)
                .data(Dt_Referencia);
            escrever(Ds_Resultado, linhas, r);
        }
        Qt_Registros = linhas;
    });
}

// ---- PAF-ECF printer movement -----------------------------------------------

LinhaDeRegistro DALExportacaoFiscoEstadual::inicioDaImpressora(const char* membro, const QString& registro,
                                                               const QString& No_SerieFabricacao,
                                                               const QString& Ds_LetraIndicativaMemoriaAdicional,
                                                               const QString& Ds_ModeloECF)
{
    LinhaDeRegistro r(Classe, membro, registro);
    r.texto(No_SerieFabricacao, 20).alfanumerico(Ds_LetraIndicativaMemoriaAdicional, 1).texto(Ds_ModeloECF, 20);
    return r;
}

QString DALExportacaoFiscoEstadual::daImpressoraNoPeriodo(const QString& alias, uint8_t No_Impressora,
                                                          const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                                          const char* dia) const
{
    return QStringLiteral("%1.Cd_PessoaUsuaria = %2\r  AND  %1.No_Impressora = %3\r  AND  %4\r")
        .arg(alias, empresaUsuaria(), DALModulo::IntToSql(No_Impressora, false),
             entre(alias + QLatin1Char('.') + QLatin1String(dia), Dt_Inicio, Dt_Final));
}

bool DALExportacaoFiscoEstadual::geraRegistroR01(
    QString& Ds_Resultado, const QDateTime& Dt_Inicio, const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
    const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_TipoECF, const QString& Ds_MarcaECF,
    const QString& Ds_ModeloECF, const QString& Ds_VersaoSoftwareBasicoECF, const QDateTime& Dt_InstalacaoSoftwareECF,
    uint8_t No_CheckOut, const QString& No_CnpjEmpresaUsuariaECF, const QString& Cd_IEstadualEmpresaUsuariaECF)
{
    return construir("geraRegistroR01", [&] {
        const VOSistema& s = ObVOSistema();
        LinhaDeRegistro r(Classe, "geraRegistroR01", QStringLiteral("R01"));
        r.texto(No_SerieFabricacao, 20)
            .alfanumerico(Ds_LetraIndicativaMemoriaAdicional, 1)
            .texto(Ds_TipoECF, 7)
            .texto(Ds_MarcaECF, 20)
            .texto(Ds_ModeloECF, 20)
            .digitosATexto(Ds_VersaoSoftwareBasicoECF, 10)
            .data(Dt_InstalacaoSoftwareECF)
            .hora(Dt_InstalacaoSoftwareECF)
            .numero("No_CheckOut", No_CheckOut, 3)
            .digitos(No_CnpjEmpresaUsuariaECF, 14)
            .texto(Cd_IEstadualEmpresaUsuariaECF, 14)
            .digitos(s.Cd_CnpjDesenvolvedor, 14)
            .digitosATexto(s.Cd_IEstDesenvolvedor, 14)
            .digitosATexto(s.Cd_IMunicipalDesenvolvedor, 14)
            .texto(s.Nm_Desenvolvedor, 40)
            .texto(s.Nm_PAFECF, 40)
            .texto(s.Ds_VersaoPAFECF, 10)
            .texto(s.Ds_Md5PAFECF, 32)
            .data(Dt_Inicio)
            .data(Dt_Final)
            .literal(QStringLiteral("0100"));
        Ds_Resultado = r.pronta();
    });
}

bool DALExportacaoFiscoEstadual::geraRegistroR02(QString& Ds_Resultado, uint8_t No_Impressora,
                                                 const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                                 const QString& No_SerieFabricacao,
                                                 const QString& Ds_LetraIndicativaMemoriaAdicional,
                                                 const QString& Ds_ModeloECF, bool Ic_PermiteDescontoISS,
                                                 int32_t& Qt_RegistrosR02)
{
    static constexpr const char* Membro = "geraRegistroR02";
    return construir(Membro, [&] {
        db::Recordset rs = consultar(
            Membro,
            QStringLiteral("SELECT A.No_OrdemUsuario, A.Qt_ContReducoes, A.Qt_ContOperacoes,\r"
                           "       B.No_ReinicioDaOperacao AS No_ContadorReinicioDeOperacao,\r"
                           "       A.Dt_Movimento, A.Dt_EmissaoReducaoZ,\r"
                           "       A.Vl_GTotalFinal - COALESCE((SELECT MAX(C.Vl_GTotalFinal) FROM ReducaoZ C\r"
                           "                                    WHERE C.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                           "                                      AND C.No_Impressora = A.No_Impressora\r"
                           "                                      AND C.Dt_Movimento < A.Dt_Movimento), 0)\r"
                           "         AS Vl_VendaBrutaDiaria\r"
                           "FROM   ReducaoZ A\r"
                           "       INNER JOIN ECFRegistro60Mestre B\r"
                           "          ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                           "         AND B.No_Impressora = A.No_Impressora\r"
                           "         AND B.Dt_Movimento = A.Dt_Movimento\r"
                           "WHERE  %1"
                           "ORDER BY A.Dt_Movimento\r")
                .arg(daImpressoraNoPeriodo(QStringLiteral("A"), No_Impressora, Dt_Inicio, Dt_Final)));
        if (rs.Eof())
            lancarRecusa(ErroNumero::RegraDeNegocio, Classe, Membro,
                         QStringLiteral("Erro na geração do Registro R02, não foi encontrado registros"));
        QString serie = No_SerieFabricacao;
        serie = DALModulo::FixaTamanhoVariavel(serie, 20, QStringLiteral(" "), 0);
        QString texto;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency venda = dinheiro(rs, "Vl_VendaBrutaDiaria");
            const QDateTime movimento = dataDe(rs, "Dt_Movimento");
            if (venda < Currency())
                lancarRecusa(ErroNumero::RegraDeNegocio, Classe, Membro,
                             QStringLiteral("Erro na exportação do registro R02, para o dia: %1, ECF:%2. Valor "
                                            "negativo para venda bruta (%3)")
                                 .arg(FormatoBR::data(movimento, QStringLiteral("dd/mm/yyyy")), serie,
                                      FormatoBR::numero(venda, QStringLiteral("###,###,###,##0.00"))));
            const QDateTime emissao = dataDe(rs, "Dt_EmissaoReducaoZ");
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R02"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            r.numero("No_OrdemUsuario", inteiro(rs, "No_OrdemUsuario"), 2)
                .numero("Qt_ContReducoes", inteiro(rs, "Qt_ContReducoes"), 6)
                .numero("Qt_ContOperacoes", inteiro(rs, "Qt_ContOperacoes"), 6)
                .numero("No_ContadorReinicioDeOperacao", inteiro(rs, "No_ContadorReinicioDeOperacao"), 6)
                .data(movimento)
                .data(emissao)
                .hora(emissao)
                .numero("Vl_VendaBrutaDiaria", LinhaDeRegistro::centesimosAoPar(venda), 14)
                .literal(Ic_PermiteDescontoISS ? QStringLiteral("S") : QStringLiteral("N"));
            juntar(texto, r.pronta());
            contar(Qt_RegistrosR02);
        }
        Ds_Resultado = texto;
    });
}

namespace {

// The totalizers every reduction lists after its tax slots: code, column and
// the expression that reads it.
struct Totalizador {
    const char* codigo;
    const char* coluna;
    const char* expressao;
};
const Totalizador totalizadoresFixos[] = {
    {"F1", "Vl_SubTribICMS", nullptr},
    {"I1", "Vl_IsentasICMS", nullptr},
    {"N1", "Vl_NaoIncidenciaICMS", nullptr},
    {"FS1", "Vl_SubTribISS", nullptr},
    {"IS1", "Vl_IsentasISS", nullptr},
    {"NS1", "Vl_NaoIncidenciaISS", nullptr},
    {"OPNF", "Vl_TotalizadoresNaoFiscais", "R.Vl_TotalizadorSangria + R.Vl_TotalizadorSuprimento"},
    {"DT", "Vl_DescontosICMS", nullptr},
    {"DS", "Vl_DescontosISS", nullptr},
    {"AT", "Vl_AcrescimosICMS", nullptr},
    {"AS", "Vl_AcrescimosISS", nullptr},
    {"Can-T", "Vl_CancelamentosICMS", nullptr},
    {"Can-S", "Vl_CancelamentosISS", nullptr},
};
constexpr int SlotsDoR03 = 16;

QString slot(const char* prefixo, int n)
{
    return QLatin1String(prefixo) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

bool DALExportacaoFiscoEstadual::geraRegistroR03(QString& Ds_Resultado, uint8_t No_Impressora,
                                                 const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                                 const QString& No_SerieFabricacao,
                                                 const QString& Ds_LetraIndicativaMemoriaAdicional,
                                                 const QString& Ds_ModeloECF, int32_t& Qt_RegistrosR03)
{
    static constexpr const char* Membro = "geraRegistroR03";
    return construir(Membro, [&] {
        QStringList colunas{QStringLiteral("R.Qt_ContReducoes"), QStringLiteral("R.No_OrdemUsuario")};
        for (int n = 1; n <= SlotsDoR03; ++n)
            colunas << slot("R.Tp_T", n) << slot("R.Al_T", n) << slot("R.Vl_T", n);
        for (const Totalizador& t : totalizadoresFixos)
            colunas << (t.expressao ? QLatin1String(t.expressao) + QStringLiteral(" AS ") + QLatin1String(t.coluna)
                                    : QStringLiteral("R.") + QLatin1String(t.coluna));
        db::Recordset rs = consultar(
            Membro, QStringLiteral("SELECT %1\rFROM   ReducaoZ R\rWHERE  %2ORDER BY R.Dt_Movimento\r")
                        .arg(colunas.join(QStringLiteral(",\r       ")),
                             daImpressoraNoPeriodo(QStringLiteral("R"), No_Impressora, Dt_Inicio, Dt_Final)));
        QString texto;
        for (; !rs.Eof(); rs.MoveNext()) {
            // A Null order number is refused by its conversion: the layout
            // has no way to write it.
            const int64_t ordem = rs.valor(QStringLiteral("No_OrdemUsuario")).paraLong();
            const int64_t reducoes = rs.valor(QStringLiteral("Qt_ContReducoes")).paraLong();
            const auto linha = [&](const std::function<void(LinhaDeRegistro&)>& codigo, const QString& coluna) {
                LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R03"), No_SerieFabricacao,
                                                       Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
                r.numero("No_OrdemUsuario", ordem, 2).numero("Qt_ContReducoes", reducoes, 6);
                codigo(r);
                r.numero(qPrintable(coluna), LinhaDeRegistro::centesimosAcima(dinheiro(rs, qPrintable(coluna))), 13);
                juntar(texto, r.pronta());
            };
            for (int n = 1; n <= SlotsDoR03; ++n) {
                const QString aliquota = slot("Al_T", n);
                const Currency taxa = dinheiro(rs, qPrintable(aliquota));
                if (taxa <= Currency())
                    continue;
                // Only a slot of kind 0 is an ICMS rate.
                const Variant tipo = rs.valor(slot("Tp_T", n));
                const QChar letra = !tipo.ehNull() && tipo.paraLong() == 0 ? QLatin1Char('T') : QLatin1Char('S');
                linha(
                    [&](LinhaDeRegistro& r) {
                        r.literal(QStringLiteral("%1%2").arg(n, 2, 10, QLatin1Char('0')).arg(letra))
                            .numero(qPrintable(aliquota), LinhaDeRegistro::centesimosAcima(taxa), 4);
                    },
                    slot("Vl_T", n));
            }
            for (const Totalizador& t : totalizadoresFixos)
                linha([&](LinhaDeRegistro& r) { r.texto(QLatin1String(t.codigo), 7); }, QLatin1String(t.coluna));
            contar(Qt_RegistrosR03);
        }
        Ds_Resultado = texto;
    });
}

// ---- Coupons and items --------------------------------------------------------

QString DALExportacaoFiscoEstadual::ObterCodigoTotalizador(const VOECF& ObVOEcf, int32_t tipo, const Currency& Pc_Icms,
                                                           const Currency& Pc_Iss)
{
    if (tipo != 1 && tipo != 2)
        return {};
    const int32_t tipoDoSlot = tipo == 1 ? No_TotalizadorECFIcms : No_TotalizadorECFIss;
    const Currency& aliquota = tipo == 1 ? Pc_Icms : Pc_Iss;
    int posicao = 0;
    for (int n = 1; n <= SlotsDoR03 && posicao == 0; ++n)
        if (ObVOEcf.obter(slot("Tp_T", n)).paraLong() == tipoDoSlot
            && ObVOEcf.obter(slot("Al_T", n)).paraCurrency() == aliquota)
            posicao = n;
    LinhaDeRegistro codigo(Classe, "ObterCodigoTotalizador", {});
    codigo.numero("posicao", posicao, 2)
        .literal(tipo == 1 ? QStringLiteral("T") : QStringLiteral("S"))
        .numero("aliquota", LinhaDeRegistro::centesimosAoPar(aliquota), 4);
    return codigo.pronta();
}

// The totalizer of an item: tax substitution and exempt goods by their
// situation; other goods by their ICMS rate and services by the company's ISS
// rate in the printer's slots. A product of no kind is counted as goods.
QString DALExportacaoFiscoEstadual::codigoDoTotalizador(const db::Recordset& rs, const VOECF& ObVOEcf)
{
    const int32_t tipo = static_cast<int32_t>(inteiro(rs, "No_Tipo")) == 2 ? 2 : 1;
    const Variant situacao = rs.valor(QStringLiteral("No_SitTributaria"));
    if (tipo == 1 && !situacao.ehNull() && situacao.paraString() == QLatin1String("060"))
        return QStringLiteral("F1");
    if (tipo == 1 && !situacao.ehNull() && situacao.paraString() == QLatin1String("040"))
        return QStringLiteral("I1");
    return ObterCodigoTotalizador(ObVOEcf, tipo, rs.valor(QStringLiteral("Tx_Icms")).paraCurrency(),
                                  rs.valor(QStringLiteral("Tx_Iss")).paraCurrency());
}

bool DALExportacaoFiscoEstadual::geraRegistroR04(QString& Ds_Resultado, uint8_t No_Impressora,
                                                 const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                                 const QString& No_SerieFabricacao,
                                                 const QString& Ds_LetraIndicativaMemoriaAdicional,
                                                 const QString& Ds_ModeloECF, int32_t No_OrdemUsuario,
                                                 int32_t& Qt_RegistrosR04)
{
    static constexpr const char* Membro = "geraRegistroR04";
    return construir(Membro, [&] {
        db::Recordset rs = consultar(
            Membro, QStringLiteral("SELECT DISTINCT A.No_ContadorCupomFiscal, A.No_CupomFiscal, A.Dt_Emissao,\r"
                                   "       A.Vl_Total, A.Vl_DesAcr, A.Vl_TotalLiquido, A.Ic_Excluido,\r"
                                   "       COALESCE(C.Nm_Pessoa, '') AS Nm_Pessoa,\r"
                                   "       COALESCE(C.Cd_CgcCpf, '') AS Cd_CgcCpf\r"
                                   "FROM   CupomFiscal A\r"
                                   "       LEFT JOIN Pessoa C ON C.Cd_Pessoa = A.Cd_Cliente\r"
                                   "WHERE  %1"
                                   "ORDER BY A.No_CupomFiscal\r")
                        .arg(daImpressoraNoPeriodo(QStringLiteral("A"), No_Impressora, Dt_Inicio, Dt_Final)));
        QString texto;
        for (; !rs.Eof(); rs.MoveNext()) {
            // One signed adjustment: a discount above zero, a surcharge below.
            const Currency ajuste = dinheiro(rs, "Vl_DesAcr");
            const int64_t desconto = ajuste > Currency() ? LinhaDeRegistro::centesimosAoPar(ajuste) : 0;
            const int64_t acrescimo = ajuste < Currency() ? LinhaDeRegistro::centesimosAoPar(-ajuste) : 0;
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R04"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            r.numero("No_OrdemUsuario", No_OrdemUsuario, 2)
                .numero("No_ContadorCupomFiscal", inteiro(rs, "No_ContadorCupomFiscal"), 6)
                .numero("No_CupomFiscal", inteiro(rs, "No_CupomFiscal"), 6)
                .data(dataDe(rs, "Dt_Emissao"))
                .numero("Vl_Total", LinhaDeRegistro::centesimosAoPar(dinheiro(rs, "Vl_Total")), 14)
                .numero("Vl_DesAcr", desconto, 13)
                .literal(QStringLiteral("V"))
                .numero("Vl_DesAcr", acrescimo, 13)
                .literal(QStringLiteral("V"))
                .numero("Vl_TotalLiquido", LinhaDeRegistro::centesimosAoPar(dinheiro(rs, "Vl_TotalLiquido")), 14)
                .literal(verdadeiro(rs, "Ic_Excluido") ? QStringLiteral("S") : QStringLiteral("N"))
                .numero("Vl_CancelamentoAcrescimo", 0, 13)
                .literal(ajuste < Currency() ? QStringLiteral("A") : QStringLiteral("D"))
                .texto(rs.valor(QStringLiteral("Nm_Pessoa")).paraString(), 40)
                .digitos(rs.valor(QStringLiteral("Cd_CgcCpf")).paraString(), 14);
            juntar(texto, r.pronta());
            contar(Qt_RegistrosR04);
        }
        Ds_Resultado = texto;
    });
}

bool DALExportacaoFiscoEstadual::geraRegistroR05(QString& Ds_Resultado, const VOECF& ObVOEcf, uint8_t No_Impressora,
                                                 const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                                 const QString& No_SerieFabricacao,
                                                 const QString& Ds_LetraIndicativaMemoriaAdicional,
                                                 const QString& Ds_ModeloECF, int32_t No_OrdemUsuario,
                                                 int32_t& Qt_RegistrosR05)
{
    static constexpr const char* Membro = "geraRegistroR05";
    return construir(Membro, [&] {
        db::Recordset rs = consultar(
            Membro, QStringLiteral("SELECT A.No_CupomFiscal, A.No_ContadorCupomFiscal, B.No_Item, B.Cd_Produto,\r"
                                   "       E.Nm_Produto, B.Qt_Unidade, E.Cd_Unidade, B.Vl_UnitTabela, B.Vl_AltAut,\r"
                                   "       B.Vl_AltDig, COALESCE(B.Vl_AltFinalCupom, 0) AS Vl_AltFinalCupom,\r"
                                   "       B.Vl_UnitVenda, E.No_Tipo, B.Tx_Icms, COALESCE(F.Tx_Iss, 0) AS Tx_Iss, B.No_SitTributaria,\r"
                                   "       B.Ic_Excluido, E.No_CalculoValorTotal, E.No_TipoProducao\r"
                                   "FROM   CupomFiscal A\r"
                                   "       INNER JOIN ItemCupomFiscal B\r"
                                   "          ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                                   "         AND B.No_Impressora = A.No_Impressora\r"
                                   "         AND B.No_CupomFiscal = A.No_CupomFiscal\r"
                                   "         AND B.Dt_Emissao = A.Dt_Emissao\r"
                                   "       INNER JOIN Produto E\r"
                                   "          ON E.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                                   "         AND E.Cd_Produto = B.Cd_Produto\r"
                                   "       INNER JOIN EmpresaUsuaria F ON F.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                                   "WHERE  %1"
                                   "  AND  A.Ic_Excluido = 0\r"
                                   "ORDER BY A.No_CupomFiscal, B.No_Item\r")
                        .arg(daImpressoraNoPeriodo(QStringLiteral("A"), No_Impressora, Dt_Inicio, Dt_Final)));
        QString texto;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency quantidade = dinheiro(rs, "Qt_Unidade");
            // The unit price's automatic, typed and coupon-final alterations:
            // a discount above zero, a surcharge below.
            const Currency alteracao = dinheiro(rs, "Vl_AltAut") + dinheiro(rs, "Vl_AltDig")
                                       + dinheiro(rs, "Vl_AltFinalCupom");
            const int64_t desconto =
                alteracao > Currency() ? LinhaDeRegistro::centesimosDoProdutoAoPar(alteracao, quantidade) : 0;
            const int64_t acrescimo =
                alteracao < Currency() ? LinhaDeRegistro::centesimosDoProdutoAoPar(-alteracao, quantidade) : 0;
            const int64_t liquido = LinhaDeRegistro::centesimosDoProdutoAoPar(
                dinheiro(rs, "Vl_UnitVenda") - dinheiro(rs, "Vl_AltFinalCupom"), quantidade);
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R05"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            r.numero("No_OrdemUsuario", No_OrdemUsuario, 2)
                .numero("No_CupomFiscal", inteiro(rs, "No_CupomFiscal"), 6)
                .numero("No_ContadorCupomFiscal", inteiro(rs, "No_ContadorCupomFiscal"), 6)
                .numero("No_Item", inteiro(rs, "No_Item"), 3)
                .texto(rs.valor(QStringLiteral("Cd_Produto")).paraString(), 14)
                .texto(rs.valor(QStringLiteral("Nm_Produto")).paraString(), 100)
                .numero("Qt_Unidade", LinhaDeRegistro::milesimosAoPar(quantidade), 7)
                .texto(rs.valor(QStringLiteral("Cd_Unidade")).paraString(), 3)
                .numero("Vl_UnitTabela", LinhaDeRegistro::milesimosAoPar(dinheiro(rs, "Vl_UnitTabela")), 8)
                .numero("Vl_Desconto", desconto, 8)
                .numero("Vl_Acrescimo", acrescimo, 8)
                .numero("Vl_TotalLiquido", liquido, 14)
                .texto(codigoDoTotalizador(rs, ObVOEcf), 7)
                .literal(verdadeiro(rs, "Ic_Excluido") ? QStringLiteral("S") : QStringLiteral("N"))
                .literal(QStringLiteral("0").repeated(7 + 13 + 13))
                .literal(inteiro(rs, "No_CalculoValorTotal") == 1 ? QStringLiteral("A") : QStringLiteral("T"))
                .literal(inteiro(rs, "No_TipoProducao") == 1 ? QStringLiteral("P") : QStringLiteral("T"))
                .literal(QStringLiteral("33"));
            juntar(texto, r.pronta());
            contar(Qt_RegistrosR05);
        }
        Ds_Resultado = texto;
    });
}

// ---- Other documents and payments ---------------------------------------------

bool DALExportacaoFiscoEstadual::geraRegistroR06(QString& Ds_Resultado, const VOECF&, uint8_t No_Impressora,
                                                 const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                                 const QString& No_SerieFabricacao,
                                                 const QString& Ds_LetraIndicativaMemoriaAdicional,
                                                 const QString& Ds_ModeloECF, int32_t No_OrdemUsuario,
                                                 int32_t& Qt_RegistrosR06)
{
    static constexpr const char* Membro = "geraRegistroR06";
    return construir(Membro, [&] {
        db::Recordset rs = consultar(
            Membro, QStringLiteral("SELECT L.No_COO, L.No_ContadorGNF, L.No_ContadorGRG, L.No_ContadorCDC,\r"
                                   "       L.Ds_TipoDocumento, L.Dt_Inicio, L.Dt_Fim\r"
                                   "FROM   LogDocumentoEmitidoECF L\r"
                                   "WHERE  %1"
                                   "ORDER BY L.Dt_Emissao, L.No_COO\r")
                        .arg(daImpressoraNoPeriodo(QStringLiteral("L"), No_Impressora, Dt_Inicio, Dt_Final,
                                                   "Dt_Emissao")));
        QString texto;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString tipo = textoDe(rs, "Ds_TipoDocumento");
            // A cash withdrawal or supply counts no management report.
            const int64_t grg = tipo == QLatin1String("CN") ? 0 : inteiro(rs, "No_ContadorGRG");
            const QDateTime fimDoDocumento = dataDe(rs, "Dt_Fim");
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R06"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            r.numero("No_OrdemUsuario", No_OrdemUsuario, 2)
                .numero("No_COO", inteiro(rs, "No_COO"), 6)
                .numero("No_ContadorGNF", inteiro(rs, "No_ContadorGNF"), 6)
                .numero("No_ContadorGRG", grg, 6)
                .numero("No_ContadorCDC", inteiro(rs, "No_ContadorCDC"), 4)
                .texto(tipo, 2)
                .data(fimDoDocumento)
                .hora(fimDoDocumento);
            juntar(texto, r.pronta());
            contar(Qt_RegistrosR06);
        }
        Ds_Resultado = texto;
    });
}

bool DALExportacaoFiscoEstadual::geraRegistroR07(QString& Ds_Resultado, const VOECF&, uint8_t No_Impressora,
                                                 const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                                 const QString& No_SerieFabricacao,
                                                 const QString& Ds_LetraIndicativaMemoriaAdicional,
                                                 const QString& Ds_ModeloECF, int32_t No_OrdemUsuario,
                                                 int32_t& Qt_RegistrosR07)
{
    static constexpr const char* Membro = "geraRegistroR07";
    return construir(Membro, [&] {
        db::Recordset rs = consultar(
            Membro,
            QStringLiteral("SELECT A.No_CupomFiscal AS No_ContadorCOO, A.No_ContadorCupomFiscal AS No_ContadorCCF,\r"
                           "       0 AS No_ContadorGNF, D.Nm_TipoRecebimento, C.Vl_Recebimento\r"
                           "FROM   CupomFiscal A\r"
                           "       INNER JOIN RecebimentoCupom B\r"
                           "          ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                           "         AND B.No_Impressora = A.No_Impressora\r"
                           "         AND B.No_CupomFiscal = A.No_CupomFiscal\r"
                           "         AND B.Dt_Emissao = A.Dt_Emissao\r"
                           "       INNER JOIN Recebimento C\r"
                           "          ON C.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                           "         AND C.No_Recebimento = B.No_Recebimento\r"
                           "       INNER JOIN TipoRecebimento D ON D.Cd_TipoRecebimento = C.Cd_TipoRecebimento\r"
                           "WHERE  %1"
                           "  AND  C.Vl_Recebimento >= 0\r"
                           "UNION ALL\r"
                           "SELECT L.No_COO, 0, L.No_ContadorGNF, 'DINHEIRO', COALESCE(L.Vl_Documento, 0)\r"
                           "FROM   LogDocumentoEmitidoECF L\r"
                           "WHERE  %2"
                           "ORDER BY 1, 3, 4, 5\r")
                .arg(daImpressoraNoPeriodo(QStringLiteral("A"), No_Impressora, Dt_Inicio, Dt_Final, "Dt_Emissao"),
                     daImpressoraNoPeriodo(QStringLiteral("L"), No_Impressora, Dt_Inicio, Dt_Final, "Dt_Emissao")));
        QString texto;
        for (; !rs.Eof(); rs.MoveNext()) {
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R07"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            r.numero("No_OrdemUsuario", No_OrdemUsuario, 2)
                .numero("No_ContadorCOO", inteiro(rs, "No_ContadorCOO"), 6)
                .numero("No_ContadorCCF", inteiro(rs, "No_ContadorCCF"), 6)
                .numero("No_ContadorGNF", inteiro(rs, "No_ContadorGNF"), 6)
                .texto(textoDe(rs, "Nm_TipoRecebimento"), 15)
                .numero("Vl_Recebimento", LinhaDeRegistro::centesimosAoPar(dinheiro(rs, "Vl_Recebimento")), 13)
                .literal(QStringLiteral("N"))
                .numero("Vl_Estorno", 0, 13);
            juntar(texto, r.pronta());
            contar(Qt_RegistrosR07);
        }
        Ds_Resultado = texto;
    });
}

// ---- State file: printer days, coupon products, stock and codes ----------------

namespace {

// One of the connection's time-outs for a member's query, put back to the
// platform's value on leaving, errors included. The connection refuses its
// own time-out while open (3705), so that one changes only while closed.
class PrazoDaConsulta {
public:
    using Definir = void (db::Connection::*)(int);
    PrazoDaConsulta(db::Connection& conexao, Definir definir, int durante, int depois, bool soFechada)
        : m_conexao(conexao), m_definir(definir), m_depois(depois), m_soFechada(soFechada)
    {
        definirSePuder(durante);
    }
    ~PrazoDaConsulta() { definirSePuder(m_depois); }
    PrazoDaConsulta(const PrazoDaConsulta&) = delete;
    PrazoDaConsulta& operator=(const PrazoDaConsulta&) = delete;

private:
    void definirSePuder(int segundos)
    {
        if (!m_soFechada || m_conexao.State() == db::adStateClosed)
            (m_conexao.*m_definir)(segundos);
    }

    db::Connection& m_conexao;
    Definir m_definir;
    int m_depois;
    bool m_soFechada;
};

// A key column: a Null cannot be converted.
QString obrigatorio(const db::Recordset& rs, const char* campo)
{
    return QString::number(rs.valor(QLatin1String(campo)).paraLong());
}

// The coupon item joined to its coupon, the product of its own company and,
// when asked, its printer.
const char* const ItemComCupom = "       INNER JOIN CupomFiscal C\r"
                                 "          ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                 "         AND C.No_Impressora = I.No_Impressora\r"
                                 "         AND C.No_CupomFiscal = I.No_CupomFiscal\r"
                                 "         AND C.Dt_Emissao = I.Dt_Emissao\r";
const char* const ProdutoDoItem = "          ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                  "         AND P.Cd_Produto = I.Cd_Produto\r";
const char* const ImpressoraDoItem = "          ON E.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                     "         AND E.No_Impressora = I.No_Impressora\r";

Currency percentual(int64_t centesimos)
{
    return Currency::deUnidades(centesimos * (Currency::Escala / 100));
}

// Field "tax status or rate" of 60D, 60I and 60R by the item's No_TribIcms.
// A code the table lacks would shorten the line, so it is refused naming the
// record and the product.
void tributacaoDoItem(LinhaDeRegistro& r, const char* membro, const char* registro, const db::Recordset& rs,
                      bool vazioTributado)
{
    const QString codigo = textoDe(rs, "No_TribIcms");
    const bool nulo = rs.valor(QStringLiteral("No_TribIcms")).ehNull();
    if (codigo == QLatin1String("0") || codigo == QLatin1String("2") || (vazioTributado && !nulo && codigo.isEmpty()))
        r.numero("Tx_Icms", LinhaDeRegistro::centesimosAcima(dinheiro(rs, "Tx_Icms")), 4);
    else if (codigo == QLatin1String("4"))
        r.texto(QStringLiteral("I"), 4);
    else if (codigo == QLatin1String("5") || codigo == QLatin1String("8"))
        r.texto(QStringLiteral("N"), 4);
    else if (codigo == QLatin1String("6"))
        r.texto(QStringLiteral("F"), 4);
    else if (codigo == QLatin1String("-"))
        r.texto(QStringLiteral("ISS"), 4);
    else
        lancarRecusa(ErroNumero::RegraDeNegocio, Classe, membro,
                     QStringLiteral("Erro na geração do Registro %1, o produto %2 tem a tributação de ICMS \"%3\", "
                                    "que o registro não prevê")
                         .arg(QLatin1String(registro), textoDe(rs, "Cd_Produto"),
                              nulo ? QStringLiteral("nula") : codigo));
}

struct TotaisDosItens {
    int64_t centavos = 0;
    int64_t milesimos = 0;
};

// The items' value, each rounded to the cent, and their quantity, each to the
// thousandth, halves to the even digit; the set is left on its first row,
// whose rates the line takes.
TotaisDosItens totaisDosItens(db::Recordset& itens)
{
    TotaisDosItens totais;
    for (; !itens.Eof(); itens.MoveNext()) {
        const Currency quantidade = dinheiro(itens, "Qt_Unidade");
        totais.centavos += LinhaDeRegistro::centesimosDoProdutoAoPar(quantidade, dinheiro(itens, "Vl_UnitVenda"));
        totais.milesimos += LinhaDeRegistro::milesimosAoPar(quantidade);
    }
    itens.MoveFirst();
    return totais;
}

// At least one cent where the base rate is above zero.
int64_t umCentavoAoMenos(int64_t centavos, const Currency& Tx_BaseCalculo)
{
    return Tx_BaseCalculo > Currency() && centavos < 1 ? 1 : centavos;
}

}  // namespace

QString DALExportacaoFiscoEstadual::empresaDoSistema() const
{
    return DALModulo::IntToSql(ObVOSistema().Cd_PessoaUsuaria, false);
}

db::Recordset DALExportacaoFiscoEstadual::rsRegistro60CF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    static constexpr const char* Membro = "rsRegistro60CF";
    return protegerMembroDAL(m_sistema, Classe, Membro, [&] {
        const QString sql = QStringLiteral("SELECT C.Dt_Movimento, E.No_Serie, I.No_Impressora\r"
                                           "FROM   ItemCupomFiscal I\r"
                                           "       INNER JOIN ECF E\r%1%2"
                                           "WHERE  C.Cd_PessoaUsuaria = %3\r"
                                           "  AND  %4\r"
                                           "GROUP BY C.Dt_Movimento, E.No_Serie, I.No_Impressora\r"
                                           "ORDER BY I.No_Impressora, C.Dt_Movimento\r")
                                .arg(QLatin1String(ImpressoraDoItem), QLatin1String(ItemComCupom), empresaUsuaria(),
                                     entre(QStringLiteral("C.Dt_Movimento"), Dt_Inicial, Dt_Final));
        PrazoDaConsulta prazo(ObVOSistema().ConnectionDb(), &db::Connection::setCommandTimeout, 120, 30, false);
        return consultar(Membro, sql);
    });
}

db::Recordset DALExportacaoFiscoEstadual::mapasDoDia(const char* membro, const QDateTime& Dt_Emissao,
                                                     uint8_t No_Impressora)
{
    return consultar(membro, QStringLiteral("SELECT M.*, E.No_Serie\r"
                                            "FROM   MapaResumoECF M\r"
                                            "       INNER JOIN ECF E\r"
                                            "          ON E.Cd_PessoaUsuaria = M.Cd_PessoaUsuaria\r"
                                            "         AND E.No_Impressora = M.No_Impressora\r"
                                            "WHERE  M.Cd_PessoaUsuaria = %1\r"
                                            "  AND  M.No_Impressora = %2\r"
                                            "  AND  %3\r"
                                            "ORDER BY M.Dt_Movimento, M.Qt_ContReducoes\r")
                                 .arg(empresaUsuaria(), DALModulo::IntToSql(No_Impressora, false),
                                      entre(QStringLiteral("M.Dt_Movimento"), Dt_Emissao, Dt_Emissao)));
}

bool DALExportacaoFiscoEstadual::geraRegistro60_CF_M(const QDateTime& Dt_Emissao, uint8_t No_Impressora,
                                                     QString& Ds_Resultado, int32_t& Qt_Registros60M)
{
    static constexpr const char* Membro = "geraRegistro60_CF_M";
    return construir(Membro, [&] {
        db::Recordset rs = mapasDoDia(Membro, Dt_Emissao, No_Impressora);
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency final = dinheiro(rs, "Vl_GTotalFinal");
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("60M"));
            // A counter the line cannot do without.
            const auto contador = [&](const char* coluna, int largura) {
                const Variant v = rs.valor(QLatin1String(coluna));
                r.exigido(v, largura);
                r.zeros(QString::number(v.paraLong()), largura);
            };
            r.data(Dt_Emissao).texto(textoDe(rs, "No_Serie"), 20);
            contador("No_Impressora", 3);
            r.literal(QStringLiteral("2D"));
            contador("No_CupomFiscalInicial", 6);
            contador("No_CupomFiscalFinal", 6);
            contador("Qt_ContReducoes", 6);
            contador("Qt_ContOperacoes", 3);
            r.numero("Vl_GTotalFinal", LinhaDeRegistro::centesimosAcima(final - dinheiro(rs, "Vl_GTotalInicial")), 16)
                .numero("Vl_GTotalFinal", LinhaDeRegistro::centesimosAcima(final), 16)
                .texto({}, 37);
            escrever(Ds_Resultado, Qt_Registros60M, r);
        }
    });
}

namespace {

struct TotalizadorFixo {
    const char* codigo;
    const char* coluna;
};
const TotalizadorFixo totalizadoresDoDia[] = {{"F", "Vl_SubTrib"},       {"I", "Vl_Isentas"},
                                              {"N", "Vl_NaoIncidencia"}, {"CANC", "Vl_Cancelamentos"},
                                              {"DESC", "Vl_Descontos"},  {"ISS", "Vl_Servicos"}};
constexpr int SlotsDo60A = 16;

}  // namespace

bool DALExportacaoFiscoEstadual::geraRegistro60_CF_A(const QDateTime& Dt_Emissao, uint8_t No_Impressora,
                                                     QString& Ds_Resultado, int32_t& Qt_Registros60A)
{
    static constexpr const char* Membro = "geraRegistro60_CF_A";
    return construir(Membro, [&] {
        db::Recordset rs = mapasDoDia(Membro, Dt_Emissao, No_Impressora);
        for (; !rs.Eof(); rs.MoveNext()) {
            // The amount and, of a tax slot, the rate must be there: the
            // line would be short without them.
            const auto linha = [&](const std::function<void(LinhaDeRegistro&)>& codigo, const Variant& valor) {
                LinhaDeRegistro r(Classe, Membro, QStringLiteral("60A"));
                r.data(Dt_Emissao).texto(textoDe(rs, "No_Serie"), 20);
                codigo(r);
                r.exigido(valor, 12);
                const Currency quantia = valor.paraCurrency();
                if (quantia <= Currency())
                    return;
                r.numero("Vl_Totalizador", LinhaDeRegistro::centesimosAcima(quantia), 12).texto({}, 79);
                escrever(Ds_Resultado, Qt_Registros60A, r);
            };
            for (const TotalizadorFixo& t : totalizadoresDoDia)
                linha([&](LinhaDeRegistro& r) { r.texto(QLatin1String(t.codigo), 4); },
                      rs.valor(QLatin1String(t.coluna)));
            for (int n = 1; n <= SlotsDo60A; ++n) {
                const Variant tipo = rs.valor(slot("Tp_T", n));
                if (tipo.ehNull() || tipo.paraLong() != No_TotalizadorECFIcms)
                    continue;
                const Variant aliquota = rs.valor(slot("Al_T", n));
                linha(
                    [&](LinhaDeRegistro& r) {
                        r.exigido(aliquota, 4).numero(qPrintable(slot("Al_T", n)),
                                                      LinhaDeRegistro::centesimosAcima(aliquota.paraCurrency()), 4);
                    },
                    rs.valor(slot("Vl_T", n)));
            }
        }
    });
}

db::Recordset DALExportacaoFiscoEstadual::itensDoProdutoNoDia(const char* membro, const QDateTime& Dt_Emissao,
                                                              const db::Recordset& grupo)
{
    const Variant tributacao = grupo.valor(QStringLiteral("No_TribIcms"));
    const QString daTributacao = tributacao.ehNull() ? QStringLiteral("I.No_TribIcms IS NULL")
                                                     : QStringLiteral("I.No_TribIcms = ")
                                                           + DialetoSql::text(tributacao.paraString());
    PrazoDaConsulta prazo(ObVOSistema().ConnectionDb(), &db::Connection::setConnectionTimeout, 60, 15, true);
    return consultar(membro, QStringLiteral("SELECT I.Cd_Produto, I.No_Impressora, C.Dt_Movimento, P.Nm_Produto,\r"
                                            "       I.No_TribIcms, I.Qt_Unidade, I.Vl_UnitVenda,\r"
                                            "       I.Tx_BaseCalculo, I.Tx_Icms\r"
                                            "FROM   ItemCupomFiscal I\r"
                                            "       LEFT JOIN Produto P\r%1%2"
                                            "WHERE  I.Cd_PessoaUsuaria = %3\r"
                                            "  AND  %4\r"
                                            "  AND  I.No_Impressora = %5\r"
                                            "  AND  I.Cd_Produto = %6\r"
                                            "  AND  %7\r"
                                            "ORDER BY C.Dt_Movimento, I.No_CupomFiscal, I.Dt_Emissao, I.No_Item\r")
                                 .arg(QLatin1String(ProdutoDoItem), QLatin1String(ItemComCupom), empresaUsuaria(),
                                      entre(QStringLiteral("C.Dt_Movimento"), Dt_Emissao, Dt_Emissao),
                                      obrigatorio(grupo, "No_Impressora"), obrigatorio(grupo, "Cd_Produto"),
                                      daTributacao));
}

bool DALExportacaoFiscoEstadual::geraRegistro60_CF_D(const QDateTime& Dt_Emissao, uint8_t No_Impressora,
                                                     QString& Ds_Resultado, int32_t& Qt_Registros60D)
{
    static constexpr const char* Membro = "geraRegistro60_CF_D";
    return construir(Membro, [&] {
        const QString sql =
            QStringLiteral("SELECT I.Cd_Produto, C.Dt_Movimento, I.No_TribIcms, P.No_Tipo, I.No_Impressora, E.No_Serie\r"
                           "FROM   ItemCupomFiscal I\r"
                           "       LEFT JOIN Produto P\r%1"
                           "       LEFT JOIN ECF E\r%2%3"
                           "WHERE  C.Cd_PessoaUsuaria = %4\r"
                           "  AND  C.No_Impressora = %5\r"
                           "  AND  %6\r"
                           "  AND  P.No_Tipo = 1\r"
                           "GROUP BY I.Cd_Produto, C.Dt_Movimento, I.No_TribIcms, P.No_Tipo, I.No_Impressora, "
                           "E.No_Serie\r"
                           "ORDER BY I.Cd_Produto, C.Dt_Movimento, I.No_Impressora, COALESCE(I.No_TribIcms, '')\r")
                .arg(QLatin1String(ProdutoDoItem), QLatin1String(ImpressoraDoItem), QLatin1String(ItemComCupom),
                     empresaUsuaria(), DALModulo::IntToSql(No_Impressora, false),
                     entre(QStringLiteral("C.Dt_Movimento"), Dt_Emissao, Dt_Emissao));
        db::Recordset grupos = [&] {
            PrazoDaConsulta prazo(ObVOSistema().ConnectionDb(), &db::Connection::setConnectionTimeout, 60, 15, true);
            return consultar(Membro, sql);
        }();
        for (; !grupos.Eof(); grupos.MoveNext()) {
            db::Recordset itens = itensDoProdutoNoDia(Membro, Dt_Emissao, grupos);
            const TotaisDosItens totais = totaisDosItens(itens);
            const Currency valor = percentual(totais.centavos);
            const Currency base = dinheiro(itens, "Tx_BaseCalculo");
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("60D"));
            r.data(dataDe(itens, "Dt_Movimento"))
                .texto(textoDe(grupos, "No_Serie"), 20)
                .texto(obrigatorio(grupos, "Cd_Produto"), 14)
                .numero("Qt_Unidade", totais.milesimos, 13)
                .numero("Vl_Total", totais.centavos, 16)
                .numero("Vl_BaseCalculo", umCentavoAoMenos(LinhaDeRegistro::produto(100, {valor, base}, 1, false), base),
                        16);
            tributacaoDoItem(r, Membro, "60D", itens, false);
            r.numero("Vl_Icms",
                     umCentavoAoMenos(
                         LinhaDeRegistro::produto(100, {valor, base, dinheiro(itens, "Tx_Icms")}, 2, false), base),
                     13)
                .texto({}, 19);
            escrever(Ds_Resultado, Qt_Registros60D, r);
        }
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro60_CF_I(const QDateTime& Dt_Emissao, uint8_t No_Impressora,
                                                     QString& Ds_Resultado, int32_t& Qt_Registros60I)
{
    static constexpr const char* Membro = "geraRegistro60_CF_I";
    return construir(Membro, [&] {
        db::Recordset rs = consultar(
            Membro, QStringLiteral("SELECT C.Dt_Movimento, I.No_Impressora, I.No_CupomFiscal, I.No_Item, "
                                   "I.Cd_Produto,\r"
                                   "       I.Qt_Unidade, I.Vl_UnitVenda, I.Tx_BaseCalculo, I.Tx_Icms, I.No_TribIcms,\r"
                                   "       P.No_Tipo, E.No_Serie\r"
                                   "FROM   ItemCupomFiscal I\r"
                                   "       INNER JOIN Produto P\r%1"
                                   "       INNER JOIN ECF E\r%2%3"
                                   "WHERE  I.Cd_PessoaUsuaria = %4\r"
                                   "  AND  %5\r"
                                   "  AND  I.No_Impressora = %6\r"
                                   "  AND  P.No_Tipo = 1\r"
                                   "ORDER BY C.Dt_Movimento, I.No_CupomFiscal, I.Dt_Emissao, I.No_Item\r")
                        .arg(QLatin1String(ProdutoDoItem), QLatin1String(ImpressoraDoItem),
                             QLatin1String(ItemComCupom), empresaUsuaria(),
                             entre(QStringLiteral("C.Dt_Movimento"), Dt_Emissao, Dt_Emissao),
                             DALModulo::IntToSql(No_Impressora, false)));
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency quantidade = dinheiro(rs, "Qt_Unidade");
            const Currency unitario = dinheiro(rs, "Vl_UnitVenda");
            const Currency base = dinheiro(rs, "Tx_BaseCalculo");
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("60I"));
            r.data(dataDe(rs, "Dt_Movimento"))
                .texto(textoDe(rs, "No_Serie"), 20)
                .literal(QStringLiteral("2D"))
                .zeros(obrigatorio(rs, "No_CupomFiscal"), 6)
                .zeros(obrigatorio(rs, "No_Item"), 3)
                .texto(obrigatorio(rs, "Cd_Produto"), 14)
                .numero("Qt_Unidade", LinhaDeRegistro::produto(1000, {quantidade}, 0, false), 13)
                .numero("Vl_UnitVenda", LinhaDeRegistro::produto(1000, {unitario}, 0, false), 13)
                .numero("Vl_BaseCalculo", LinhaDeRegistro::produto(100, {quantidade, unitario, base}, 1, false), 12);
            tributacaoDoItem(r, Membro, "60I", rs, true);
            r.numero("Vl_Icms",
                     LinhaDeRegistro::produto(100, {quantidade, unitario, base, dinheiro(rs, "Tx_Icms")}, 2, false), 12)
                .texto({}, 16);
            escrever(Ds_Resultado, Qt_Registros60I, r);
        }
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro60_CF_R(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                     QString& Ds_Resultado, int32_t& Qt_Registros60R)
{
    static constexpr const char* Membro = "geraRegistro60_CF_R";
    Qt_Registros60R = 0;
    return construir(Membro, [&] {
        const QString periodo = entre(QStringLiteral("C.Dt_Movimento"), Dt_Inicial, Dt_Final);
        db::Recordset produtos = consultar(Membro, QStringLiteral("SELECT I.Cd_Produto\r"
                                                                  "FROM   ItemCupomFiscal I\r"
                                                                  "       INNER JOIN Produto P\r%1%2"
                                                                  "WHERE  I.Cd_PessoaUsuaria = %3\r"
                                                                  "  AND  P.No_Tipo = 1\r"
                                                                  "  AND  %4\r"
                                                                  "GROUP BY I.Cd_Produto\r"
                                                                  "ORDER BY I.Cd_Produto\r")
                                                       .arg(QLatin1String(ProdutoDoItem), QLatin1String(ItemComCupom),
                                                            empresaUsuaria(), periodo));
        for (; !produtos.Eof(); produtos.MoveNext()) {
            db::Recordset itens = consultar(
                Membro, QStringLiteral("SELECT I.Cd_Produto, I.No_Impressora, C.Dt_Movimento, P.Nm_Produto,\r"
                                       "       I.No_TribIcms, P.No_Tipo, I.Qt_Unidade, I.Vl_UnitVenda,\r"
                                       "       I.Tx_BaseCalculo, I.Tx_Icms\r"
                                       "FROM   ItemCupomFiscal I\r"
                                       "       LEFT JOIN Produto P\r%1%2"
                                       "WHERE  I.Cd_PessoaUsuaria = %3\r"
                                       "  AND  %4\r"
                                       "  AND  I.Cd_Produto = %5\r"
                                       "ORDER BY C.Dt_Movimento, I.No_Impressora, I.No_CupomFiscal, I.Dt_Emissao, "
                                       "I.No_Item\r")
                            .arg(QLatin1String(ProdutoDoItem), QLatin1String(ItemComCupom), empresaUsuaria(), periodo,
                                 obrigatorio(produtos, "Cd_Produto")));
            const TotaisDosItens totais = totaisDosItens(itens);
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("60R"));
            r.literal(dataDe(itens, "Dt_Movimento").date().toString(QStringLiteral("MMyyyy")))
                .texto(obrigatorio(produtos, "Cd_Produto"), 14)
                .numero("Qt_Unidade", totais.milesimos, 13)
                .numero("Vl_Total", totais.centavos, 16)
                .numero("Vl_BaseCalculo",
                        LinhaDeRegistro::produto(100, {percentual(totais.centavos), dinheiro(itens, "Tx_BaseCalculo")}, 1,
                                                 false),
                        16);
            tributacaoDoItem(r, Membro, "60R", itens, false);
            r.texto({}, 54);
            escrever(Ds_Resultado, Qt_Registros60R, r);
        }
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro74(const QDateTime& Dt_Final, QString& Ds_Resultado,
                                                int32_t& Qt_Registros74, const QString& Ds_SiglaUF)
{
    static constexpr const char* Membro = "geraRegistro74";
    return construir(Membro, [&] {
        db::Recordset rs = consultar(
            Membro, QStringLiteral("SELECT G.Nm_GrupoProduto, S.Cd_Produto, P.Nm_Produto, P.Vl_Preco,\r"
                                   "       S.Qt_Estoque, S.Vl_CustoMedio\r"
                                   "FROM   EstoqueConsolidado S\r"
                                   "       INNER JOIN Produto P\r"
                                   "          ON P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria\r"
                                   "         AND P.Cd_Produto = S.Cd_Produto\r"
                                   "       INNER JOIN GrupoProduto G ON G.Cd_GrupoProduto = P.Cd_GrupoProduto\r"
                                   "WHERE  S.Cd_PessoaUsuaria = %1\r"
                                   "  AND  %2\r"
                                   "  AND  S.Qt_Estoque > 0\r"
                                   "ORDER BY S.Cd_Produto\r")
                        .arg(empresaDoSistema(), entre(QStringLiteral("S.Dt_Referencia"), Dt_Final, Dt_Final)));
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency estoque = dinheiro(rs, "Qt_Estoque");
            const Currency custo = dinheiro(rs, "Vl_CustoMedio");
            // The total at cost is rounded to the cent here, halves away from
            // zero as the database would, so both engines give the same digit.
            const int64_t valor =
                custo > Currency()
                    ? LinhaDeRegistro::produto(100, {estoque, custo}, 0, false)
                    : LinhaDeRegistro::produto(100, {Currency::deUnidades(7000), dinheiro(rs, "Vl_Preco"), estoque},
                                               0, true);
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("74"));
            r.data(Dt_Final)
                .texto(obrigatorio(rs, "Cd_Produto"), 14)
                .numero("Qt_Estoque", LinhaDeRegistro::milesimosAoPar(estoque), 13)
                .numero("Vl_Total", valor, 13)
                .literal(QStringLiteral("1"))
                .literal(QString(14, QLatin1Char('0')))
                .texto({}, 14)
                .texto(Ds_SiglaUF, 2)
                .texto({}, 45);
            escrever(Ds_Resultado, Qt_Registros74, r);
        }
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro75(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                QString& Ds_Resultado, int32_t& Qt_Registros75,
                                                bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro75";
    return construir(Membro, [&] {
        const QString empresa = empresaUsuaria();
        db::Recordset produtos = consultar(
            Membro, QStringLiteral("SELECT P.Cd_Produto, P.Nm_Produto, P.Cd_Unidade, P.Tx_Icms, P.Tx_BaseCalculo\r"
                                   "FROM   Produto P\r"
                                   "WHERE  P.Cd_PessoaUsuaria = %1\r"
                                   "  AND  P.No_Tipo = 1\r%2"
                                   "GROUP BY P.Cd_Produto, P.Nm_Produto, P.Cd_Unidade, P.Tx_Icms, P.Tx_BaseCalculo\r"
                                   "ORDER BY P.Nm_Produto, P.Cd_Produto\r")
                        .arg(empresa, Ic_SomenteCombustivel ? QStringLiteral("  AND  P.Fl_VendBomba <> 0\r")
                                                            : QString()));
        // A coupon counts by its items' issue day and by its movement day, so
        // that a coupon issued after midnight for the day before, which 60D,
        // 60I and 60R take by its movement day, gives its product a line.
        const QString contagens[] = {
            QStringLiteral("SELECT COUNT(I.Qt_Unidade) AS SomaDeQt_Unidade\r"
                           "FROM   ItemCupomFiscal I\r"
                           "       LEFT JOIN CupomFiscal C\r"
                           "          ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                           "         AND C.No_Impressora = I.No_Impressora\r"
                           "         AND C.No_CupomFiscal = I.No_CupomFiscal\r"
                           "         AND C.Dt_Emissao = I.Dt_Emissao\r"
                           "WHERE  I.Cd_PessoaUsuaria = %1\r"
                           "  AND  I.Cd_Produto = %2\r"
                           "  AND  (%3 OR %4)\r")
                .arg(empresa, QStringLiteral("%1"), entre(QStringLiteral("I.Dt_Emissao"), Dt_Inicial, Dt_Final),
                     entre(QStringLiteral("C.Dt_Movimento"), Dt_Inicial, Dt_Final)),
            QStringLiteral("SELECT COUNT(I.Qt_UnidadeItem) AS SomaDeQt_Unidade\r"
                           "FROM   ItemNotaEntrada I\r"
                           "       INNER JOIN NotaEntrada N ON N.No_Entrada = I.No_Entrada\r"
                           "WHERE  I.Cd_PessoaUsuaria = %1\r"
                           "  AND  I.Cd_ProdutoItem = %2\r"
                           "  AND  %3\r")
                .arg(empresa, QStringLiteral("%1"), entre(QStringLiteral("N.Dt_Entrega"), Dt_Inicial, Dt_Final)),
            QStringLiteral("SELECT COUNT(I.Qt_Unidade) AS SomaDeQt_Unidade\r"
                           "FROM   ItemNotaSaida I\r"
                           "       INNER JOIN NotaSaida N\r"
                           "          ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                           "         AND N.Cd_TipoNF = I.Cd_TipoNF\r"
                           "         AND N.No_Nota = I.No_Nota\r"
                           "       INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF\r"
                           "WHERE  I.Cd_PessoaUsuaria = %1\r"
                           "  AND  I.Cd_Produto = %2\r"
                           "  AND  %3\r"
                           "  AND  T.Cd_Modelo = 1\r")
                .arg(empresa, QStringLiteral("%1"), entre(QStringLiteral("N.Dt_Emissao"), Dt_Inicial, Dt_Final)),
        };
        const QString estoque = QStringLiteral("SELECT S.Cd_Produto\r"
                                               "FROM   EstoqueConsolidado S\r"
                                               "       INNER JOIN Produto P\r"
                                               "          ON P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria\r"
                                               "         AND P.Cd_Produto = S.Cd_Produto\r"
                                               "       INNER JOIN GrupoProduto G ON G.Cd_GrupoProduto = "
                                               "P.Cd_GrupoProduto\r"
                                               "WHERE  S.Cd_PessoaUsuaria = %1\r"
                                               "  AND  %2\r"
                                               "  AND  S.Qt_Estoque > 0\r"
                                               "  AND  S.Cd_Produto = %3\r")
                                    .arg(empresaDoSistema(),
                                         entre(QStringLiteral("S.Dt_Referencia"), Dt_Final, Dt_Final),
                                         QStringLiteral("%1"));
        for (; !produtos.Eof(); produtos.MoveNext()) {
            const QString codigo = obrigatorio(produtos, "Cd_Produto");
            int64_t movimentos = 0;
            for (const QString& contagem : contagens)
                movimentos += consultar(Membro, contagem.arg(codigo))
                                  .valor(QStringLiteral("SomaDeQt_Unidade"))
                                  .paraLong();
            if (movimentos == 0 && consultar(Membro, estoque.arg(codigo)).Eof())
                continue;
            const Currency base = dinheiro(produtos, "Tx_BaseCalculo");
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("75"));
            r.data(Dt_Inicial)
                .data(Dt_Final)
                .texto(codigo, 14)
                .texto({}, 8)
                .texto(textoDe(produtos, "Nm_Produto"), 53)
                .texto(textoDe(produtos, "Cd_Unidade"), 6)
                .literal(QStringLiteral("00000"))
                .numero("Tx_Icms", LinhaDeRegistro::centesimosAcima(dinheiro(produtos, "Tx_Icms")), 4)
                .numero("Tx_BaseCalculo",
                        base == Currency() ? 0 : LinhaDeRegistro::centesimosAcima(Currency::deInteiro(100) - base), 5)
                .literal(QString(13, QLatin1Char('0')));
            escrever(Ds_Resultado, Qt_Registros75, r);
        }
    });
}

// ---- Invoices and fuel records of the state files ---------------------------

namespace {

const QString Isento = QStringLiteral("ISENTO");

// The state of a person (alias p), reached through the street of its
// address, as U<sufixo>.Ds_SiglaUF; `juncao` INNER or LEFT.
QString estadoDa(const char* p, const char* sufixo, const char* juncao)
{
    return QStringLiteral("       %3 JOIN Logradouro L%2 ON L%2.Cd_Logradouro = %1.Cd_Logradouro\r"
                          "       %3 JOIN Cidade C%2 ON C%2.Cd_Cidade = L%2.Cd_Cidade\r"
                          "       %3 JOIN UF U%2 ON U%2.Cd_UF = C%2.Cd_UF\r")
        .arg(QLatin1String(p), QLatin1String(sufixo), QLatin1String(juncao));
}

// A registration "ISENTO" (exactly) or none is exempt; any other gives its
// digits, so a registration without digits gives blanks.
QString inscricaoEstadual(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    if (v.ehNull() || v.paraString().trimmed() == Isento)
        return Isento;
    return DALModulo::RetiraCaracteresNaoNumericos(v.paraString());
}

int64_t tipoDePessoa(const db::Recordset& rs)
{
    return inteiro(rs, "No_TipoPessoa");
}

bool pessoaComDocumento(const db::Recordset& rs)
{
    const int64_t tipo = tipoDePessoa(rs);
    return tipo == 1 || tipo == 2;
}

// The other party's CNPJ or CPF, fourteen zeros for a person of no type.
void documentoPorTipo(LinhaDeRegistro& r, const db::Recordset& rs, const char* campo = "Cd_CgcCpf")
{
    if (pessoaComDocumento(rs))
        r.exigido(rs.valor(QLatin1String(campo)), 14, &LinhaDeRegistro::digitos);
    else
        r.literal(QStringLiteral("0").repeated(14));
}

// Document and registration by person type: a natural person and a person
// of no type are exempt.
void pessoaPorTipo(LinhaDeRegistro& r, const db::Recordset& rs)
{
    documentoPorTipo(r, rs);
    r.texto(tipoDePessoa(rs) == 2 ? inscricaoEstadual(rs, "Cd_IEstRg") : Isento, 14);
}

// Model, series and number of the invoice, as 50, 53, 88D and 88T write them.
void modeloSerieENumero(LinhaDeRegistro& r, const db::Recordset& rs)
{
    r.exigido(rs.valor(QStringLiteral("Cd_Modelo")), 2, &LinhaDeRegistro::zeros)
        .texto(textoDe(rs, "Ds_Serie"), 3)
        .exigido(rs.valor(QStringLiteral("No_Nota")), 6, &LinhaDeRegistro::zeros);
}

QString dataBR(const db::Recordset& rs, const char* campo)
{
    return dataDe(rs, campo).toString(QStringLiteral("dd/MM/yyyy"));
}

// An item's value: quantity by price, to the even cent.
int64_t valorDoItem(const db::Recordset& rs, const char* quantidade, const char* preco)
{
    return LinhaDeRegistro::centesimosDoProdutoAoPar(dinheiro(rs, quantidade), dinheiro(rs, preco));
}

// The ICMS of a value in cents at a rate, to the even cent.
int64_t icmsDe(int64_t centavos, const Currency& taxa)
{
    return LinhaDeRegistro::centesimosDoProdutoAoPar(Currency::deUnidades(centavos), taxa);
}

int64_t taxa(const Currency& valor)
{
    return LinhaDeRegistro::centesimosAcima(valor);
}

// A CST of two characters completed with "0" on the right.
QString cst3(const Variant& cst)
{
    QString codigo = cst.paraString();
    return DALModulo::FixaTamanhoVariavel(codigo, 3, QStringLiteral("0"), 0);
}

// The item counter of one invoice, 16 bits as the file's item field.
void proximoItem(int16_t& item)
{
    if (item == std::numeric_limits<int16_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    ++item;
}

// A stored value compared as the database holds it: Null only with Null.
QString igualA(const QString& coluna, const Variant& valor)
{
    return valor.ehNull() ? coluna + QStringLiteral(" IS NULL")
                          : QStringLiteral("%1 = %2").arg(coluna, DialetoSql::number(valor.paraDouble()));
}

// A CFOP as a text literal; a Null one as the empty text, which no item has.
QString cfopLiteral(const db::Recordset& rs)
{
    return DialetoSql::text(textoDe(rs, "Cd_CfopItem"));
}

// A received item's rate as record 50 groups it: none for the CSTs
// without an own ICMS base. Its items are summed in the group of that very
// rate, so an item stored with a rate but such a CST counts only once.
QString taxaEfetiva()
{
    return QStringLiteral("CASE WHEN I.No_SitTributaria IN ('010', '030', '050', '060', '070') THEN 0\r"
                          "            ELSE I.Tx_Icms END");
}

// Both engines sort a Null rate and a Null CFOP first.
QString porTaxaECfop(const char* alias)
{
    return QStringLiteral("ORDER BY COALESCE(%1.Tx_Icms, -1), COALESCE(%1.Cd_CfopItem, '')\r").arg(QLatin1String(alias));
}

}  // namespace

namespace {

// Which invoices of the day: their table, other party, day column, how the
// other party's city is joined (none, INNER or LEFT), model 1 only, order.
struct NotasDoDia {
    const char* tabela;
    const char* pessoa;
    const char* dia;
    const char* cidade;
    bool soModelo1;
    const char* ordem;
};

// The invoices of a day with their other party, its state and the type.
QString notasDoDia(const NotasDoDia& notas, const QString& empresa, const QDateTime& dia,
                   const QString& colunas = {}, const QString& filtro = {})
{
    const QString cidade = notas.cidade ? estadoDa("P", "", notas.cidade) : QString();
    return QStringLiteral("SELECT N.*, P.No_TipoPessoa, P.Cd_CgcCpf, P.Cd_IEstRg, %1 AS Ds_SiglaUF,\r"
                          "       T.Cd_Modelo, T.Ds_Serie, T.Cd_SubSerie%9\r"
                          "FROM   %2 N\r"
                          "       INNER JOIN Pessoa P ON P.Cd_Pessoa = N.%3\r"
                          "       INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF\r"
                          "%4"
                          "WHERE  N.Cd_PessoaUsuaria = %5\r"
                          "  AND  %6\r"
                          "%7%10"
                          "ORDER BY %8\r")
        .arg(notas.cidade ? QStringLiteral("U.Ds_SiglaUF") : QStringLiteral("NULL"), QLatin1String(notas.tabela),
             QLatin1String(notas.pessoa), cidade, empresa,
             entre(QStringLiteral("N.") + QLatin1String(notas.dia), dia, dia),
             notas.soModelo1 ? QStringLiteral("  AND  T.Cd_Modelo = 1\r") : QString(), QLatin1String(notas.ordem),
             colunas, filtro);
}

const NotasDoDia Emitidas{"NotaSaida", "Cd_Pessoa", "Dt_Emissao", "INNER", true, "N.No_Nota, N.Cd_TipoNF"};
const NotasDoDia EmitidasSemCidade{"NotaSaida", "Cd_Pessoa", "Dt_Emissao", nullptr, true,
                                          "N.No_Nota, N.Cd_TipoNF"};
const NotasDoDia Recebidas{"NotaEntrada", "Cd_Fornecedor", "Dt_Entrega", "LEFT", false,
                                  "N.No_Nota, N.No_Entrada"};
const NotasDoDia RecebidasPorTipo{"NotaEntrada", "Cd_Fornecedor", "Dt_Entrega", "INNER", false,
                                         "N.Cd_TipoNF, N.No_Nota, N.No_Entrada"};

// The received invoice's own items: by company and entry number.
QString daEntrada(const db::Recordset& nota, const QString& empresa)
{
    return QStringLiteral("N.Cd_PessoaUsuaria = %1\r  AND  N.No_Entrada = %2\r")
        .arg(empresa, DALModulo::IntToSql(inteiro(nota, "No_Entrada"), false));
}

// The issued invoice's own items.
QString daSaida(const db::Recordset& nota, const QString& empresa)
{
    return QStringLiteral("I.Cd_PessoaUsuaria = %1\r  AND  I.No_Nota = %2\r  AND  I.Cd_TipoNF = %3\r")
        .arg(empresa, DALModulo::IntToSql(inteiro(nota, "No_Nota"), false),
             DALModulo::IntToSql(inteiro(nota, "Cd_TipoNF"), false));
}

// The rates and CFOPs of an issued invoice's items.
QString gruposEmitidos(const db::Recordset& nota, const QString& empresa)
{
    return QStringLiteral("SELECT I.Tx_Icms, I.Cd_CfopItem\rFROM   ItemNotaSaida I\r"
                          "WHERE  %1GROUP BY I.Tx_Icms, I.Cd_CfopItem\r%2")
        .arg(daSaida(nota, empresa), porTaxaECfop("I"));
}

QString soCombustivel(bool Ic_SomenteCombustivel)
{
    return Ic_SomenteCombustivel ? QStringLiteral("  AND  R.Fl_VendBomba <> 0\r") : QString();
}

}  // namespace

QString DALExportacaoFiscoEstadual::itensRecebidos(const db::Recordset& nota, const QString& empresa,
                                                   bool Ic_SomenteCombustivel) const
{
    return QStringLiteral("FROM   ItemNotaEntrada I\r"
                          "       INNER JOIN NotaEntrada N\r"
                          "          ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.No_Entrada = I.No_Entrada\r"
                          "       INNER JOIN Produto R\r"
                          "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND R.Cd_Produto = I.Cd_ProdutoItem\r"
                          "WHERE  %1%2")
        .arg(daEntrada(nota, empresa), soCombustivel(Ic_SomenteCombustivel));
}

// ---- Record 50 --------------------------------------------------------------

namespace {

struct Somas50 {
    int64_t total = 0, base = 0, icms = 0, isenta = 0, outras = 0;
};

void linha50(LinhaDeRegistro& r, const db::Recordset& nota, const Somas50& s, const Currency& rate,
             const QString& cfop, bool emitida)
{
    r.zeros(cfop, 4)
        .literal(emitida ? QStringLiteral("P") : QStringLiteral("T"))
        .numero("Vl_Total", s.total, 13)
        .numero("Vl_BaseCalculo", s.base, 13)
        .numero("Vl_Icms", s.icms, 13)
        .numero("Vl_Isentas", s.isenta, 13)
        .numero("Vl_Outras", s.outras, 13)
        .numero("Tx_Icms", taxa(rate), 4)
        .literal(emitida && verdadeiro(nota, "Ic_Cancelada") ? QStringLiteral("S") : QStringLiteral("N"));
}

// Where a received item goes by its CST; a CST outside the table is refused.
void somaRecebida(Somas50& s, int64_t valor, const Variant& cst, const Currency& rate, const db::Recordset& nota,
                  const char* membro)
{
    const QString prefixo = QStringLiteral("Erro na exportação do Registro 50, nota fiscal:%1, emitida em:%2, "
                                           "Fornecedor:%3")
                                .arg(textoDe(nota, "No_Nota"), dataBR(nota, "Dt_Emissao"),
                                     textoDe(nota, "Cd_Fornecedor"));
    if (cst.ehNull())
        lancarRecusa(ErroNumero::RegraDeNegocio, Classe, membro, prefixo + QStringLiteral(" possui item com CFOP nulo"));
    const QString codigo = cst.paraString();
    static const QStringList semBase{"010", "030", "050", "060", "070"};
    s.total += valor;
    if (semBase.contains(codigo)) {
        s.outras += valor;
    } else if (codigo == QLatin1String("040")) {
        s.isenta += valor;
    } else if (codigo == QLatin1String("000") || codigo == QLatin1String("020")) {
        s.base += valor;
        s.icms += icmsDe(valor, rate);
    } else {
        lancarRecusa(ErroNumero::RegraDeNegocio, Classe, membro,
                     prefixo + QStringLiteral(" possui item com CST:%1 não previsto pelo sistema").arg(codigo));
    }
}

void somaEmitida(Somas50& s, int64_t valor, const Variant& cst, const Currency& rate)
{
    s.total += valor;
    if (rate > Currency()) {
        s.base += valor;
        s.icms += icmsDe(valor, rate);
    } else if (!cst.ehNull() && cst.paraString() == QLatin1String("040")) {
        s.isenta += valor;
    } else {
        s.outras += valor;
    }
}

}  // namespace

bool DALExportacaoFiscoEstadual::gera50(const char* membro, const QDateTime& dia, QString& Ds_Resultado,
                                        int32_t& Qt_Registros50, bool emitidas, const QString& Sg_UfEmpresaUsuaria,
                                        bool Ic_SomenteCombustivel)
{
    return construir(membro, [&] {
        const QString empresa = emitidas ? empresaDoSistema() : empresaUsuaria();
        db::Recordset notas = consultar(membro, notasDoDia(emitidas ? Emitidas : Recebidas, empresaDoSistema(), dia));
        for (; !notas.Eof(); notas.MoveNext()) {
            db::Recordset grupos = consultar(
                membro, emitidas ? gruposEmitidos(notas, empresa)
                                 : QStringLiteral("SELECT G.Tx_Icms, G.Cd_CfopItem\r"
                                                  "FROM   (SELECT DISTINCT %1 AS Tx_Icms, I.Cd_CfopItem\r"
                                                  "        FROM   ItemNotaEntrada I\r"
                                                  "               INNER JOIN NotaEntrada N\r"
                                                  "                  ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                                  "                 AND N.No_Entrada = I.No_Entrada\r"
                                                  "        WHERE  %2) G\r%3")
                                       .arg(taxaEfetiva(), daEntrada(notas, empresa), porTaxaECfop("G")));
            for (; !grupos.Eof(); grupos.MoveNext()) {
                const Variant taxaDoGrupo = grupos.valor(QStringLiteral("Tx_Icms"));
                const Currency rate = dinheiro(grupos, "Tx_Icms");
                db::Recordset itens = consultar(
                    membro,
                    emitidas ? QStringLiteral("SELECT I.Qt_Unidade, I.Vl_UnitVenda, I.No_SitTributaria\r"
                                              "FROM   ItemNotaSaida I\r"
                                              "       INNER JOIN Produto R\r"
                                              "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                              "         AND R.Cd_Produto = I.Cd_Produto\r"
                                              "WHERE  %1  AND  I.Cd_CfopItem = %2\r  AND  %3\r")
                                   .arg(daSaida(notas, empresa), cfopLiteral(grupos),
                                        igualA(QStringLiteral("I.Tx_Icms"), taxaDoGrupo))
                             : QStringLiteral("SELECT I.Qt_UnidadeItem, I.Vl_UnitNota, I.No_SitTributaria\r"
                                              "%1  AND  I.Cd_CfopItem = %2\r  AND  %3\r")
                                   .arg(itensRecebidos(notas, empresa, Ic_SomenteCombustivel), cfopLiteral(grupos),
                                        igualA(taxaEfetiva(), taxaDoGrupo)));
                if (!emitidas && itens.Eof())
                    continue;
                Somas50 s;
                for (; !itens.Eof(); itens.MoveNext()) {
                    const Variant cst = itens.valor(QStringLiteral("No_SitTributaria"));
                    if (emitidas)
                        somaEmitida(s, valorDoItem(itens, "Qt_Unidade", "Vl_UnitVenda"), cst, rate);
                    else
                        somaRecebida(s, valorDoItem(itens, "Qt_UnidadeItem", "Vl_UnitNota"), cst, rate, notas,
                                     membro);
                }
                if (emitidas && grupos.valor(QStringLiteral("Cd_CfopItem")).ehNull())
                    lancarRecusa(ErroNumero::Validacao, Classe, membro,
                                 QStringLiteral("Cfop Nulo no dia %1 nota fiscal %2")
                                     .arg(dataBR(notas, "Dt_Emissao"), textoDe(notas, "No_Nota")));
                LinhaDeRegistro r(Classe, membro, QStringLiteral("50"));
                if (emitidas)
                    pessoaPorTipo(r, notas);
                else
                    r.exigido(notas.valor(QStringLiteral("Cd_CgcCpf")), 14, &LinhaDeRegistro::digitos)
                        .texto(inscricaoEstadual(notas, "Cd_IEstRg"), 14);
                r.data(dataDe(notas, emitidas ? "Dt_Emissao" : "Dt_Entrega"));
                const Variant uf = notas.valor(QStringLiteral("Ds_SiglaUF"));
                if (emitidas)
                    r.texto(uf.ehNull() ? Sg_UfEmpresaUsuaria : uf.paraString(), 2);
                else
                    r.exigido(uf, 2, &LinhaDeRegistro::texto);
                modeloSerieENumero(r, notas);
                linha50(r, notas, s, rate, textoDe(grupos, "Cd_CfopItem"), emitidas);
                escrever(Ds_Resultado, Qt_Registros50, r);
            }
        }
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro50NfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                         int32_t& Qt_Registros50, const QString& Sg_UfEmpresaUsuaria)
{
    return gera50("geraRegistro50NfEmitida", Dt_Referencia, Ds_Resultado, Qt_Registros50, true, Sg_UfEmpresaUsuaria,
                  false);
}

bool DALExportacaoFiscoEstadual::geraRegistro50NfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                          int32_t& Qt_Registros50, bool Ic_SomenteCombustivel)
{
    return gera50("geraRegistro50NfRecebida", Dt_Referencia, Ds_Resultado, Qt_Registros50, false, QString(),
                  Ic_SomenteCombustivel);
}

// Each invoice's own rows (its items, from the query `deNota` writes for
// it), numbered from 1 per invoice by the line builder.
template <class Q, class F>
void DALExportacaoFiscoEstadual::porItem(const char* membro, db::Recordset& notas, Q&& deNota, F&& linha)
{
    for (; !notas.Eof(); notas.MoveNext()) {
        db::Recordset itens = consultar(membro, deNota());
        int16_t item = 0;
        for (; !itens.Eof(); itens.MoveNext())
            linha(itens, item);
    }
}

// ---- Record 54 --------------------------------------------------------------

namespace {

// Fields 2 to 5, the other party and the invoice.
LinhaDeRegistro inicio54(const char* membro, const db::Recordset& nota)
{
    LinhaDeRegistro r(Classe, membro, QStringLiteral("54"));
    documentoPorTipo(r, nota);
    modeloSerieENumero(r, nota);
    return r;
}

// Fields 8 to 11: item number, product, quantity and value.
void itemDe54(LinhaDeRegistro& r, int16_t item, const QString& produto, const Currency& quantidade, int64_t valor)
{
    r.zeros(QString::number(item), 3)
        .texto(produto, 14)
        .numero("Qt_Unidade", LinhaDeRegistro::milesimosAcima(quantidade), 11)
        .numero("Vl_Produto", valor, 12)
        .literal(QStringLiteral("0").repeated(12));
}

}  // namespace

bool DALExportacaoFiscoEstadual::geraRegistro54NfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                          int32_t& Qt_Registros54, bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro54NfRecebida";
    return construir(Membro, [&] {
        const QString empresa = empresaUsuaria();
        db::Recordset notas = consultar(Membro, notasDoDia(RecebidasPorTipo, empresa, Dt_Referencia));
        porItem(
            Membro, notas,
            [&] {
                return QStringLiteral("SELECT I.Cd_ProdutoItem, I.No_SitTributaria, I.Qt_UnidadeItem,\r"
                                      "       I.Vl_UnitNota, I.Cd_CfopItem, I.Vl_IcmsSTItem, I.Vl_IpiItem, I.No_Item,\r"
                                      "       CASE WHEN I.No_SitTributaria IN ('010', '030', '050', '060') THEN 0\r"
                                      "            ELSE I.Tx_Icms END AS Tx_Icms\r"
                                      "%1ORDER BY I.No_Item\r")
                    .arg(itensRecebidos(notas, empresa, Ic_SomenteCombustivel));
            },
            [&](const db::Recordset& itens, int16_t& item) {
                const int64_t valor = valorDoItem(itens, "Qt_UnidadeItem", "Vl_UnitNota");
                const QString cst = textoDe(itens, "No_SitTributaria");
                static const QStringList validos{"000", "010", "020", "030", "040", "050", "060", "070"};
                if (itens.valor(QStringLiteral("No_SitTributaria")).ehNull() || !validos.contains(cst))
                    lancarRecusa(ErroNumero::RegraDeNegocio, Classe, Membro,
                                 QStringLiteral("Erro na exportação do Registro 54, nota fiscal:%1, emitida em:%2, "
                                                "Fornecedor:%3 possui item com CST:%4 não previsto pelo sistema")
                                     .arg(textoDe(notas, "No_Nota"), dataBR(notas, "Dt_Emissao"),
                                          textoDe(notas, "Cd_Fornecedor"), cst));
                if (itens.valor(QStringLiteral("Cd_CfopItem")).ehNull())
                    CaixaMensagem::atual().mostrar(
                        QStringLiteral("CFOP Item nota fiscal de entrada n°:%1, Fornecedor:%2, emitida em:%3 "
                                       "não foi informado.")
                            .arg(textoDe(notas, "No_Nota"), textoDe(notas, "Cd_Fornecedor"),
                                 dataBR(notas, "Dt_Entrega")),
                        QStringLiteral("CFOP inválido"), vbOKOnly, vbExclamation);
                const Currency rate = dinheiro(itens, "Tx_Icms");
                const bool tributado =
                    rate > Currency() && (cst == QLatin1String("000") || cst == QLatin1String("020"));
                proximoItem(item);
                LinhaDeRegistro r = inicio54(Membro, notas);
                r.zeros(textoDe(itens, "Cd_CfopItem"), 4).texto(cst, 3);
                itemDe54(r, item, textoDe(itens, "Cd_ProdutoItem"), dinheiro(itens, "Qt_UnidadeItem"), valor);
                r.numero("Vl_BaseCalculo", tributado ? valor : 0, 12)
                    .numero("Vl_IcmsSTItem", taxa(dinheiro(itens, "Vl_IcmsSTItem")), 12)
                    .numero("Vl_IpiItem", taxa(dinheiro(itens, "Vl_IpiItem")), 12)
                    .numero("Tx_Icms", tributado ? taxa(rate) : 0, 4);
                escrever(Ds_Resultado, Qt_Registros54, r);
            });
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro54NfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                         int32_t& Qt_Registros54)
{
    static constexpr const char* Membro = "geraRegistro54NfEmitida";
    return construir(Membro, [&] {
        const QString empresa = empresaUsuaria();
        db::Recordset notas = consultar(Membro, notasDoDia(Emitidas, empresa, Dt_Referencia));
        porItem(
            Membro, notas,
            [&] {
                return QStringLiteral("SELECT I.*, R.No_Tipo AS No_TipoProduto\r"
                                      "FROM   ItemNotaSaida I\r"
                                      "       INNER JOIN Produto R\r"
                                      "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                      "         AND R.Cd_Produto = I.Cd_Produto\r"
                                      "WHERE  %1  AND  R.No_Tipo = 1\r"
                                      "ORDER BY I.No_Item\r")
                    .arg(daSaida(notas, empresa));
            },
            [&](const db::Recordset& itens, int16_t& item) {
                const int64_t valor = valorDoItem(itens, "Qt_Unidade", "Vl_UnitVenda");
                const Variant cst = itens.valor(QStringLiteral("No_SitTributaria"));
                if (cst.ehNull())
                    lancarRecusa(ErroNumero::RegraDeNegocio, Classe, Membro,
                                 QStringLiteral("Erro na exportação do Registro 54, nota fiscal:%1, emitida em:%2 "
                                                "possui item sem CST")
                                     .arg(textoDe(notas, "No_Nota"), dataBR(notas, "Dt_Emissao")));
                proximoItem(item);
                LinhaDeRegistro r = inicio54(Membro, notas);
                r.exigido(itens.valor(QStringLiteral("Cd_CfopItem")), 4, &LinhaDeRegistro::zeros).literal(cst3(cst));
                itemDe54(r, item, textoDe(itens, "Cd_Produto"), dinheiro(itens, "Qt_Unidade"), valor);
                r.numero("Vl_BaseCalculo", icmsDe(valor, dinheiro(itens, "Tx_BaseCalculo")), 12)
                    .numero("Vl_IcmsST", taxa(dinheiro(notas, "Vl_IcmsST")), 12)
                    .numero("Vl_IPI", taxa(dinheiro(notas, "Vl_IPI")), 12)
                    .numero("Tx_Icms", taxa(dinheiro(itens, "Tx_Icms")), 4);
                escrever(Ds_Resultado, Qt_Registros54, r);
            });
    });
}

// ---- Record 53 --------------------------------------------------------------

namespace {

void linha53(LinhaDeRegistro& r, const db::Recordset& rs, const char* membro, bool emitida,
             const QString& Sg_UfEmpresaUsuaria)
{
    pessoaPorTipo(r, rs);
    r.data(dataDe(rs, emitida ? "Dt_Emissao" : "Dt_Entrega"));
    const Variant uf = rs.valor(QStringLiteral("Ds_SiglaUF"));
    r.texto(uf.ehNull() ? Sg_UfEmpresaUsuaria : uf.paraString(), 2);
    modeloSerieENumero(r, rs);
    if (rs.valor(QStringLiteral("Cd_CfopItem")).ehNull())
        lancarRecusa(ErroNumero::Validacao, Classe, membro,
                     QStringLiteral("Cfop Nulo no dia %1 nota fiscal %2")
                         .arg(dataBR(rs, "Dt_Emissao"), textoDe(rs, "No_Nota")));
    r.zeros(textoDe(rs, "Cd_CfopItem"), 4)
        .literal(emitida ? QStringLiteral("P") : QStringLiteral("T"))
        .numero("Vl_BaseST", taxa(dinheiro(rs, emitida ? "SomaDeVl_BaseCalculoIcmsStAnterior" : "Vl_BasCalIcmsST")),
                13)
        .numero("Vl_IcmsST", taxa(dinheiro(rs, emitida ? "SomaDeVl_IcmsStAnterior" : "Vl_IcmsST")), 13)
        .numero("Vl_OutrasDespesas", emitida ? 0 : taxa(dinheiro(rs, "Vl_OutrasDespesas")), 13)
        .literal(emitida && verdadeiro(rs, "Ic_Cancelada") ? QStringLiteral("S") : QStringLiteral("N"))
        .texto(QString(), 30);
}

}  // namespace

bool DALExportacaoFiscoEstadual::geraRegistro53NfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                         int32_t& Qt_Registros53, const QString& Sg_UfEmpresaUsuaria)
{
    static constexpr const char* Membro = "geraRegistro53NfEmitida";
    return construir(Membro, [&] {
        static const QString grupo =
            QStringLiteral("P.Cd_CgcCpf, P.Cd_IEstRg, P.No_TipoPessoa, N.Dt_Emissao, U.Ds_SiglaUF, T.Cd_Modelo,\r"
                           "       T.Ds_Serie, T.Cd_SubSerie, N.Cd_TipoNF, N.No_Nota, I.Cd_CfopItem, N.Ic_Cancelada");
        db::Recordset rs = consultar(
            Membro, QStringLiteral("SELECT %1,\r"
                                   "       SUM(I.Vl_BaseCalculoIcmsStAnterior) AS SomaDeVl_BaseCalculoIcmsStAnterior,\r"
                                   "       SUM(I.Vl_IcmsStAnterior) AS SomaDeVl_IcmsStAnterior\r"
                                   "FROM   NotaSaida N\r"
                                   "       INNER JOIN ItemNotaSaida I\r"
                                   "          ON I.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria\r"
                                   "         AND I.Cd_TipoNF = N.Cd_TipoNF AND I.No_Nota = N.No_Nota\r"
                                   "       INNER JOIN Pessoa P ON P.Cd_Pessoa = N.Cd_Pessoa\r"
                                   "%4"
                                   "       INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF\r"
                                   "WHERE  N.Cd_PessoaUsuaria = %2\r"
                                   "  AND  %3\r"
                                   "  AND  T.Cd_Modelo = 1\r"
                                   "  AND  I.Vl_BaseCalculoIcmsStAnterior > 0\r"
                                   "GROUP BY %1\r"
                                   "ORDER BY N.No_Nota, N.Cd_TipoNF, COALESCE(I.Cd_CfopItem, '')\r")
                        .arg(grupo, empresaDoSistema(), entre(QStringLiteral("N.Dt_Emissao"), Dt_Referencia, Dt_Referencia),
                             estadoDa("P", "", "INNER")));
        for (; !rs.Eof(); rs.MoveNext()) {
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("53"));
            linha53(r, rs, Membro, true, Sg_UfEmpresaUsuaria);
            escrever(Ds_Resultado, Qt_Registros53, r);
        }
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro53NfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                          int32_t& Qt_Registros53, const QString& Sg_UfEmpresaUsuaria,
                                                          bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro53NfRecebida";
    return construir(Membro, [&] {
        static const QString itens = QStringLiteral("FROM   ItemNotaEntrada I\r"
                                                    "       INNER JOIN Produto R\r"
                                                    "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                                    "         AND R.Cd_Produto = I.Cd_ProdutoItem\r"
                                                    "WHERE  I.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria\r"
                                                    "  AND  I.No_Entrada = N.No_Entrada");
        db::Recordset rs = consultar(
            Membro, notasDoDia(RecebidasPorTipo, empresaUsuaria(), Dt_Referencia,
                               QStringLiteral(",\r       (SELECT MIN(I.Cd_CfopItem)\r%1) AS Cd_CfopItem").arg(itens),
                               Ic_SomenteCombustivel
                                   ? QStringLiteral("  AND  EXISTS (SELECT 1\r%1\r  AND  R.Fl_VendBomba <> 0)\r")
                                         .arg(itens)
                                   : QString()));
        for (; !rs.Eof(); rs.MoveNext()) {
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("53"));
            linha53(r, rs, Membro, false, Sg_UfEmpresaUsuaria);
            escrever(Ds_Resultado, Qt_Registros53, r);
        }
    });
}

// ---- Records 88E and 88Q ----------------------------------------------------

namespace {

QString produtosDaEmpresa(const QString& colunas, const QString& empresa, bool Ic_SomenteCombustivel)
{
    return QStringLiteral("SELECT %1\rFROM   Produto\rWHERE  Cd_PessoaUsuaria = %2\r%3ORDER BY Cd_Produto\r")
        .arg(colunas, empresa,
             Ic_SomenteCombustivel ? QStringLiteral("  AND  Fl_VendBomba <> 0\r") : QString());
}

}  // namespace

bool DALExportacaoFiscoEstadual::geraRegistro88e(QString& Ds_Resultado, int32_t& Qt_Registros88,
                                                 bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro88e";
    return construir(Membro, [&] {
        db::Recordset rs = consultar(Membro, produtosDaEmpresa(QStringLiteral("Cd_Produto, Cd_ProdutoSEF"),
                                                               empresaUsuaria(), Ic_SomenteCombustivel));
        const VOEmpresaUsuaria& empresa = *ObVOSistema().ObVOEmpresaUsuaria();
        for (; !rs.Eof(); rs.MoveNext()) {
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("88E"));
            r.digitosATexto(empresa.Cd_CgcCpf, 14)
                .digitosATexto(empresa.Cd_IEstRg, 14)
                .texto(textoDe(rs, "Cd_Produto"), 14)
                .texto(QString::number(inteiro(rs, "Cd_ProdutoSEF")).rightJustified(5, QLatin1Char('0')), 14)
                .texto(QString(), 67);
            escrever(Ds_Resultado, Qt_Registros88, r);
        }
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro88q(const QDateTime& Dt_Final, QString& Ds_Resultado,
                                                 int32_t& Qt_Registros88, bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro88q";
    return construir(Membro, [&] {
        const QString empresa = empresaUsuaria();
        db::Recordset produtos =
            consultar(Membro, produtosDaEmpresa(QStringLiteral("Cd_Produto"), empresa, Ic_SomenteCombustivel));
        for (; !produtos.Eof(); produtos.MoveNext()) {
            db::Recordset cardex = consultar(
                Membro, QStringLiteral("SELECT Cd_Produto, Qt_Estoque, Vl_CustoMedio\r"
                                       "FROM   Cardex\r"
                                       "WHERE  Cd_PessoaUsuaria = %1\r"
                                       "  AND  Dt_Emissao <= %2\r"
                                       "  AND  Cd_Produto = %3\r"
                                       "ORDER BY Dt_Emissao DESC, Cd_LancamentoCardex DESC %4\r")
                            .arg(empresa, DialetoSql::endOfDay(Dt_Final),
                                 DALModulo::IntToSql(inteiro(produtos, "Cd_Produto"), false),
                                 DialetoSql::limit(1)));
            if (cardex.Eof())
                continue;
            // The stored stock and average cost, not four-decimal amounts:
            // the stock's value is their product, a half away from zero.
            const double estoque = numero(cardex, "Qt_Estoque");
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("88Q"));
            r.data(Dt_Final)
                .texto(textoDe(produtos, "Cd_Produto"), 14)
                .numeroComSinal("Qt_Estoque", std::llround(estoque * 1000), 13)
                .numeroComSinal("Vl_Estoque", std::llround(numero(cardex, "Vl_CustoMedio") * estoque * 100), 13)
                .literal(QStringLiteral("1"))
                .texto(QString(), 62);
            escrever(Ds_Resultado, Qt_Registros88, r);
        }
    });
}

// ---- Record 88T -------------------------------------------------------------

namespace {

// Characters 1 to 3 and 5 to 8 of a plate, on the right of seven; a
// vehicle without a plate is seven blanks.
QString placa(const db::Recordset& rs, const char* campo)
{
    const QString valor = textoDe(rs, campo);
    QString escrito = valor.left(3) + valor.mid(4, 4);
    return DALModulo::FixaTamanhoVariavel(escrito, 7, QStringLiteral(" "), 1);
}

}  // namespace

bool DALExportacaoFiscoEstadual::geraRegistro88t(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                 int32_t& Qt_Registros88, bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro88t";
    return construir(Membro, [&] {
        db::Recordset notas = consultar(
            Membro,
            QStringLiteral("SELECT N.*, E.No_TipoPessoa AS No_TipoPessoaEmitente, E.Cd_CgcCpf AS Cd_CgcCpfEmitente,\r"
                           "       E.Cd_IEstRg AS Cd_IEstRgEmitente, UE.Ds_SiglaUF AS Ds_SiglaUFEmitente,\r"
                           "       F.Cd_CgcCpf AS Cd_CgcCpfTransportador, UT.Ds_SiglaUF AS Ds_SiglaUFTransportador,\r"
                           "       T.Cd_Modelo, T.Cd_SubSerie, T.Ds_Serie\r"
                           "FROM   NotaEntrada N\r"
                           "       INNER JOIN Pessoa E ON E.Cd_Pessoa = N.Cd_Fornecedor\r"
                           "       INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF\r"
                           "%3"
                           "       INNER JOIN Pessoa F ON F.Cd_Pessoa = N.Cd_ForFrete\r"
                           "%4"
                           "WHERE  N.Cd_PessoaUsuaria = %1\r"
                           "  AND  %2\r"
                           "ORDER BY N.No_Nota, N.No_Entrada\r")
                .arg(empresaDoSistema(), entre(QStringLiteral("N.Dt_Entrega"), Dt_Referencia, Dt_Referencia),
                     estadoDa("E", "E", "LEFT"), estadoDa("F", "T", "LEFT")));
        const QString empresa = empresaUsuaria();
        for (; !notas.Eof(); notas.MoveNext()) {
            if (consultar(Membro, QStringLiteral("SELECT I.Tx_Icms, I.Cd_CfopItem\r%1GROUP BY I.Tx_Icms, I.Cd_CfopItem\r")
                                      .arg(itensRecebidos(notas, empresa, Ic_SomenteCombustivel)))
                    .Eof())
                continue;
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("88T"));
            r.exigido(notas.valor(QStringLiteral("Cd_CgcCpfEmitente")), 14, &LinhaDeRegistro::digitos)
                .texto(inscricaoEstadual(notas, "Cd_IEstRgEmitente"), 14)
                .data(dataDe(notas, "Dt_Entrega"))
                .exigido(notas.valor(QStringLiteral("Ds_SiglaUFEmitente")), 2, &LinhaDeRegistro::texto);
            modeloSerieENumero(r, notas);
            r.literal(QStringLiteral("1"))
                .exigido(notas.valor(QStringLiteral("Cd_CgcCpfTransportador")), 14, &LinhaDeRegistro::digitos)
                .exigido(notas.valor(QStringLiteral("Ds_SiglaUFTransportador")), 2, &LinhaDeRegistro::texto)
                .literal(placa(notas, "Cd_Veiculo1"))
                .literal(placa(notas, "Cd_Veiculo2"))
                .literal(QStringLiteral(" ").repeated(7))
                .literal(QStringLiteral("0").repeated(28))
                .texto(QString(), 16);
            escrever(Ds_Resultado, Qt_Registros88, r);
        }
    });
}

// ---- Records 88C and 88D ----------------------------------------------------

namespace {

// Fields 1 to 6 of 88C: the other party, the invoice and the item's CFOP.
LinhaDeRegistro inicio88c(const char* membro, const db::Recordset& nota, const db::Recordset& item)
{
    LinhaDeRegistro r(Classe, membro, QStringLiteral("88C"));
    documentoPorTipo(r, nota);
    modeloSerieENumero(r, nota);
    r.exigido(item.valor(QStringLiteral("Cd_CfopItem")), 4, &LinhaDeRegistro::zeros);
    return r;
}

void fim88c(LinhaDeRegistro& r, const Currency& quantidade)
{
    r.numero("Qt_Unidade", LinhaDeRegistro::milesimosAcima(quantidade), 11)
        .literal(QStringLiteral("0").repeated(36))
        .texto(QString(), 12);
}

}  // namespace

bool DALExportacaoFiscoEstadual::geraRegistro88cNfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                           int32_t& Qt_Registros88, bool Ic_SomenteCombustivel)
{
    static constexpr const char* Membro = "geraRegistro88cNfRecebida";
    return construir(Membro, [&] {
        const QString empresa = empresaDoSistema();
        db::Recordset notas = consultar(Membro, notasDoDia(Recebidas, empresa, Dt_Referencia));
        porItem(
            Membro, notas,
            [&] {
                return QStringLiteral(
                           "SELECT I.Qt_UnidadeItem, I.Vl_UnitNota, I.No_SitTributaria, I.Tx_Icms,\r"
                           "       I.Cd_CfopItem, I.Cd_ProdutoItem, R.No_Tipo\r"
                           "FROM   ItemNotaEntrada I\r"
                           "       INNER JOIN NotaEntrada N\r"
                           "          ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.No_Entrada = I.No_Entrada\r"
                           "       LEFT JOIN Produto R\r"
                           "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND R.Cd_Produto = I.Cd_ProdutoItem\r"
                           "WHERE  %1%2ORDER BY I.No_Item\r")
                    .arg(daEntrada(notas, empresa), soCombustivel(Ic_SomenteCombustivel));
            },
            [&](const db::Recordset& itens, int16_t& item) {
                proximoItem(item);
                LinhaDeRegistro r = inicio88c(Membro, notas, itens);
                r.literal(cst3(itens.valor(QStringLiteral("No_SitTributaria"))))
                    .zeros(QString::number(item), 3)
                    .exigido(itens.valor(QStringLiteral("Cd_ProdutoItem")), 14, &LinhaDeRegistro::texto);
                fim88c(r, dinheiro(itens, "Qt_UnidadeItem"));
                escrever(Ds_Resultado, Qt_Registros88, r);
            });
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro88cNfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                          int32_t& Qt_Registros88)
{
    static constexpr const char* Membro = "geraRegistro88cNfEmitida";
    return construir(Membro, [&] {
        const QString empresa = empresaUsuaria();
        db::Recordset notas = consultar(Membro, notasDoDia(EmitidasSemCidade, empresa, Dt_Referencia));
        porItem(
            Membro, notas,
            [&] {
                return QStringLiteral(
                           "SELECT I.Cd_CfopItem, I.No_SitTributaria, I.Cd_Produto, I.Qt_Unidade,\r"
                           "       R.Fl_Complemento, R.No_Tipo AS No_TipoProduto\r"
                           "FROM   ItemNotaSaida I\r"
                           "       LEFT JOIN Produto R\r"
                           "          ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND R.Cd_Produto = I.Cd_Produto\r"
                           "WHERE  %1ORDER BY I.No_Item\r")
                    .arg(daSaida(notas, empresa));
            },
            [&](const db::Recordset& itens, int16_t& item) {
                LinhaDeRegistro r = inicio88c(Membro, notas, itens);
                if (inteiro(itens, "No_TipoProduto") == 1) {
                    const bool complemento = inteiro(itens, "Fl_Complemento") == 1;
                    if (!complemento)
                        proximoItem(item);
                    r.literal(cst3(itens.valor(QStringLiteral("No_SitTributaria"))))
                        .zeros(complemento ? QStringLiteral("997") : QString::number(item), 3)
                        .exigido(itens.valor(QStringLiteral("Cd_Produto")), 14, &LinhaDeRegistro::texto);
                } else {
                    r.literal(QStringLiteral("000998")).texto(QString(), 14);
                }
                fim88c(r, dinheiro(itens, "Qt_Unidade"));
                escrever(Ds_Resultado, Qt_Registros88, r);
            });
    });
}

bool DALExportacaoFiscoEstadual::gera88d(const char* membro, const QDateTime& dia, QString& Ds_Resultado,
                                         int32_t& Qt_Registros88, bool emitidas, bool Ic_SomenteCombustivel)
{
    return construir(membro, [&] {
        db::Recordset notas = consultar(membro, notasDoDia(emitidas ? Emitidas : Recebidas, empresaDoSistema(), dia));
        for (; !notas.Eof(); notas.MoveNext()) {
            db::Recordset grupos = consultar(
                membro, emitidas ? gruposEmitidos(notas, empresaDoSistema())
                                 : QStringLiteral("SELECT I.Tx_Icms, I.Cd_CfopItem\r%1GROUP BY I.Tx_Icms, I.Cd_CfopItem\r%2")
                                       .arg(itensRecebidos(notas, empresaUsuaria(), Ic_SomenteCombustivel),
                                            porTaxaECfop("I")));
            for (; !grupos.Eof(); grupos.MoveNext()) {
                LinhaDeRegistro r(Classe, membro, QStringLiteral("88D"));
                if (emitidas)
                    pessoaPorTipo(r, notas);
                else
                    r.exigido(notas.valor(QStringLiteral("Cd_CgcCpf")), 14, &LinhaDeRegistro::digitos)
                        .texto(inscricaoEstadual(notas, "Cd_IEstRg"), 14);
                r.data(dataDe(notas, emitidas ? "Dt_Emissao" : "Dt_Entrega"))
                    .exigido(notas.valor(QStringLiteral("Ds_SiglaUF")), 2, &LinhaDeRegistro::texto);
                modeloSerieENumero(r, notas);
                r.exigido(grupos.valor(QStringLiteral("Cd_CfopItem")), 4, &LinhaDeRegistro::zeros)
                    .data(dataDe(notas, "Dt_Emissao"))
                    .data(dataDe(notas, emitidas ? "Dt_Emissao" : "Dt_Saida"))
                    .texto(QString(), 61);
                escrever(Ds_Resultado, Qt_Registros88, r);
            }
        }
    });
}

bool DALExportacaoFiscoEstadual::geraRegistro88dNfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                           int32_t& Qt_Registros88, bool Ic_SomenteCombustivel)
{
    return gera88d("geraRegistro88dNfRecebida", Dt_Referencia, Ds_Resultado, Qt_Registros88, false,
                   Ic_SomenteCombustivel);
}

bool DALExportacaoFiscoEstadual::geraRegistro88dNfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado,
                                                          int32_t& Qt_Registros88)
{
    return gera88d("geraRegistro88dNfEmitida", Dt_Referencia, Ds_Resultado, Qt_Registros88, true, false);
}
