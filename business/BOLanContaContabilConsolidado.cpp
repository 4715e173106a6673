#include "BOLanContaContabilConsolidado.h"

#include "CamposSequenciais.h"
#include "FalhasDeValidacao.h"

void BOLanContaContabilConsolidado::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VOLanContaContabilConsolidado& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar codigo da pessoa usuária"));
    falhas.se(vo.Cd_ContaContabil == 0, QStringLiteral(") É obrigatório informar o código da conta contábil"));
    falhas.se(vo.No_Ano == 0, QStringLiteral(") É obrigatório informar o ano do lançamento"));
    falhas.se(vo.No_Mes == 0, QStringLiteral(") É obrigatório informar o mês do lançamento"));
}

void BOLanContaContabilConsolidado::ExcluirTodosMesAno(int32_t No_Ano, int32_t No_Mes)
{
    protegido("ExcluirTodosMesAno", [&] {
        dal().ExcluirTodosMesAno(No_Ano, No_Mes);
        emit RegistroExcluido();
    });
}

void BOLanContaContabilConsolidado::Alterar(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        Validar(Tp_EdicaoAlteracao);
        BuscarConsolidadoUltimos12Meses();
        dal().Alterar(Ic_Salvando);
        emit RegistroAlterado();
    });
}

// A retried step resumes where it failed: the months are not read again.
void BOLanContaContabilConsolidado::Incluir()
{
    protegido("Incluir", [&] {
        uint8_t retentativas = 0;
        const auto passo = [&](const std::function<void()>& executar) { passoDaInclusao(retentativas, executar); };
        passo([&] { Validar(Tp_EdicaoInclusao); });
        passo([&] { BOModulo::atribuirValorComposSequencial(dal(), sistema()); });
        passo([&] { BuscarConsolidadoUltimos12Meses(); });
        passo([&] { dal().Incluir(); });
        passo([&] { BOModulo::incrementarValorComposSequencial(dal(), sistema()); });
        emit RegistroIncluido();
    });
}

bool BOLanContaContabilConsolidado::BuscarConsolidadoUltimos12Meses()
{
    const char* membro = "BuscarConsolidadoUltimos12Meses";
    return naConexao(membro, [&] {
        VOLanContaContabilConsolidado& vo = ObVO();
        int32_t mes = vo.No_Mes;
        int32_t ano = vo.No_Ano;
        for (int i = 1; i <= 12; ++i) {
            if (--mes < 1) {
                mes = 12;
                --ano;
            }
            BOLanContaContabilConsolidado anterior;
            anterior.setObBOSistema(ObBOSistema());
            VOLanContaContabilConsolidado& outro = anterior.ObVO();
            outro.Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
            outro.Cd_ContaContabil = vo.Cd_ContaContabil;
            outro.No_Mes = mes;
            outro.No_Ano = ano;
            const Currency resultado = anterior.Existe() ? anterior.Consultar(false).Vl_Resultado : Currency();
            vo.definir(QStringLiteral("Vl_Resultado%1").arg(i, 2, 10, QLatin1Char('0')), resultado);
        }
        return true;
    });
}
