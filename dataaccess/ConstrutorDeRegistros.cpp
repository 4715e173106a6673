#include "ConstrutorDeRegistros.h"

#include "ConexaoAberta.h"
#include "Connection.h"
#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "LinhaDeRegistro.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <limits>

VOSistema& ConstrutorDeRegistros::ObVOSistema() const
{
    if (!m_sistema)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *m_sistema;
}

bool ConstrutorDeRegistros::construir(const char* membro, const std::function<void()>& corpo)
{
    return protegerMembroDAL(m_sistema, Classe, membro, [&] {
        corpo();
        return true;
    });
}

bool ConstrutorDeRegistros::gerar(const char* membro, QString& Ds_Resultado, int32_t& contagem, Escrita escrita,
                                  const std::function<QString()>& consulta, const PorLinha& campos)
{
    return gerar(membro, Ds_Resultado, contagem, escrita, [&] { return consultar(membro, consulta()); }, campos);
}

bool ConstrutorDeRegistros::gerar(const char* membro, QString& Ds_Resultado, int32_t& contagem, Escrita escrita,
                                  const std::function<db::Recordset()>& consulta, const PorLinha& campos)
{
    return construir(membro, [&] {
        db::Recordset rs = consulta();
        QString novo;
        Linhas linhas(escrita == Escrita::Substituir ? novo : Ds_Resultado, contagem);
        for (; !rs.Eof(); rs.MoveNext())
            campos(rs, linhas);
        if (escrita == Escrita::Substituir)
            Ds_Resultado = novo;
    });
}

db::Recordset ConstrutorDeRegistros::consultar(const char* membro, const QString& sql)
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

void ConstrutorDeRegistros::Linhas::juntar(const LinhaDeRegistro& linha)
{
    if (!m_texto.isEmpty())
        m_texto += QStringLiteral("\r\n");
    m_texto += linha.pronta();
}

void ConstrutorDeRegistros::Linhas::escrever(const LinhaDeRegistro& linha)
{
    juntar(linha);
    contar();
}

void ConstrutorDeRegistros::Linhas::contar()
{
    if (m_contagem == std::numeric_limits<int32_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    ++m_contagem;
}

QString ConstrutorDeRegistros::empresaUsuaria() const
{
    const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
    if (!empresa)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return DALModulo::IntToSql(empresa->Cd_PessoaUsuaria(), false);
}

QString ConstrutorDeRegistros::empresaDoSistema() const
{
    return DALModulo::IntToSql(ObVOSistema().Cd_PessoaUsuaria, false);
}

namespace campoDoRegistro {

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

double numero(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? 0.0 : v.paraDouble();
}

QString textoDe(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? QString() : v.paraString();
}

QDateTime dataDe(const db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? Data::zero() : v.paraData();
}

QString obrigatorio(const db::Recordset& rs, const char* campo)
{
    return QString::number(rs.valor(QLatin1String(campo)).paraLong());
}

QString entre(const QString& coluna, const QDateTime& inicio, const QDateTime& fim)
{
    return QStringLiteral("%1 BETWEEN %2 AND %3").arg(coluna, DialetoSql::date(inicio), DialetoSql::endOfDay(fim));
}

}  // namespace campoDoRegistro
