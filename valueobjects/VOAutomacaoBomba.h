#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// The pump-automation settings of a user company (one row each). The port
// takes any number, not only the ones the settings screen offers.
#define VOAUTOMACAOBOMBA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(Tp_BytesimNao, No_CompativelPreset, vo::zero) \
    P(ModoEncontrarQuantidadeEnum, No_ModoEncontrarQuantidade, vo::zero) \
    P(No_PortaSerialEnum, No_PortaAutomacao, Com1) \
    P(int32_t, Qt_AbastecimentosPerdidos, vo::zero) \
    P(int32_t, Qt_TempoVerificarAbastecimentosPerdidos, vo::zero) \
    P(int32_t, No_ContadorAutomacaoBombas, vo::zero) \
    P(CdModeloAutomacaoBombasEnum, Cd_ModeloAutomacaoBombas, vo::zero) \
    P(QString, Nm_ComputadorAutomacao, vo::zero) \
    P(bool, Ic_GerarAbastecimentoDasDiferencasDeEncerrante, true)

class VOAutomacaoBomba : public ObjetoValor {
    VO_PROPRIEDADES(VOAUTOMACAOBOMBA_PROPRIEDADES)
public:
    VOAutomacaoBomba() { Default(); }
};
