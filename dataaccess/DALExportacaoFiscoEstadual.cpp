#include "DALExportacaoFiscoEstadual.h"

#include "ConexaoAberta.h"
#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "FormatoBR.h"
#include "LinhaDeRegistro.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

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

Currency dinheiro(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? Currency() : v.paraCurrency();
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

// ---- PAF-ECF printer movement -----------------------------------------------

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
                           "WHERE  A.Cd_PessoaUsuaria = %1\r"
                           "  AND  A.No_Impressora = %2\r"
                           "  AND  %3\r"
                           "ORDER BY A.Dt_Movimento\r")
                .arg(empresaUsuaria(), DALModulo::IntToSql(No_Impressora, false),
                     entre(QStringLiteral("A.Dt_Movimento"), Dt_Inicio, Dt_Final)));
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
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("R02"));
            r.literal(serie)
                .alfanumerico(Ds_LetraIndicativaMemoriaAdicional, 1)
                .texto(Ds_ModeloECF, 20)
                .numero("No_OrdemUsuario", inteiro(rs, "No_OrdemUsuario"), 2)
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
