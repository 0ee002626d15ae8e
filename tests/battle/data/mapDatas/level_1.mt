<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,9</gridNum>
  <gridSize>100,110</gridSize>
  <GridType>2_0=2:4_0=2:2_8=3:1_4=1:3_4=1:1_4=0</GridType>
  <sceneObject>0_4=1:4_4=7:2_5=1</sceneObject>
  <roadPath>2_0=2_8,2_7,2_6,2_5,2_4,2_3,2_2,2_1,2_0:4_0=2_8,3_8,4_8,4_7,4_6,4_5,4_4,4_3,4_2,4_1,4_0</roadPath>
  <gridBlock>rock=120.5,300,rock_01.png:tree=40,64.25,trees/tree_02.png</gridBlock>
  <backgroundImg>bg_top.jpg,bg_middle.jpg,bg_bottom.jpg</backgroundImg>
  <pkMyHero>0_6:1_6:2_6</pkMyHero>
  <pkEnemyHero>0_2:1_2</pkEnemyHero>
  <gridNum>7,7</gridNum>
</mapData>
